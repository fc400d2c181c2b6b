// Sulcredi: digit, barcode and printed fields, the code tables, the CNAB 240 remittance (headers,
// P, Q and R, trailers) and its return, as field tables.
#include "boleto/bancos/DOZuBancoSulcredi.h"

#include <QRegularExpression>

#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação normal"},
    {"09", toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {"11", toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"16", toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {"18", toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {"21", toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {"22", toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {"23", toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {"24", toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {"27", toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {"28", toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {"29", toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {"32", toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {"33", toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {"34", toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {"35", toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};
// One table answers three questions: CodOcorrenciaToTipo goes from code to member,
// TipoOcorrenciaToCod from member to code, and TipoOcorrenciaToDescricao from code to text. A new
// row therefore has to be right in all three columns.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};
// These rows carry no text, because the remittance table is used only to turn codes into members
// and members into codes.
constexpr TOcorrencia kRemessa[] = {
    {"01", toRemessaRegistrar}, {"02", toRemessaBaixar}, {"03", toRemessaProtestoFinsFalimentares},
    {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento},
    {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto}, {"09", toRemessaProtestar},
    {"10", toRemessaSustarProtestoBaixarTitulo}, {"11", toRemessaSustarProtestoManterCarteira},
    {"12", toRemessaAlterarJurosMora}, {"13", toRemessaDispensarJuros}, {"14", toRemessaAlterarMulta},
    {"15", toRemessaDispensarMulta}, {"16", toRemessaAlterarDesconto}, {"17", toRemessaNaoConcederDesconto},
    {"18", toRemessaAlterarValorAbatimento}, {"19", toRemessaAlterarPrazoLimiteRecebimento},
    {"20", toRemessaDispensarPrazoLimiteRecebimento}, {"21", toRemessaAlterarNumeroTituloBeneficiario},
    {"22", toRemessaAlterarNumeroControle}, {"23", toRemessaAlterarDadosPagador},
    {"24", toRemessaAlterarDadosSacadorAvalista}, {"30", toRemessaRecusaAlegacaoPagador},
    {"31", toRemessaAlterarOutrosDados}, {"33", toRemessaAlterarDadosRateioCredito},
    {"34", toRemessaPedidoCancelamentoDadosRateioCredito}, {"35", toRemessaPedidoDesagendamentoDebietoAutom},
    {"40", toRemessaAlterarProtestoDevolucao}, {"42", toRemessaAlterarEspecieTitulo},
    {"43", toRemessaTransferenciaCarteira}, {"44", toRemessaAlterarContratoCobran},
    {"45", toRemessaNegativacaoSemProtesto}, {"46", toRemessaBaixaTituloNegativadoSemProtesto},
    {"47", toRemessaAlterarValorTitulo}, {"48", toRemessaAlterarValorMinimo}, {"49", toRemessaAlterarValorMaximo},
    {"61", toRemessaHibrido},
};
// Kept apart from the return table because the same number means different things in each
// direction: 02 asks for a write-off here and confirms an entry in a return.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};

// The reasons the bank's manual words here; the other codes of its lists answer the default.
struct TMotivo {
    // Half of the key, since a number alone is ambiguous: 2 is a tariff under
    // toRetornoDebitoTarifas and an invalid detail code under toRetornoRegistroRecusado.
    TDOZuTipoOcorrencia Tipo;
    // Held as a number, so the leading zero of a two-column code plays no part in the match.
    int Codigo;
    // UTF-8 text, returned as it stands. Nothing adds the code in front, so a row that should show
    // its number must spell it out.
    const char *Texto;
};
// Searched from the top on occurrence and code together; the first row that matches wins, so a
// repeated pair lower down would never be seen.
constexpr TMotivo kMotivos[] = {
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
    {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
    {toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, "15-Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
    {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
    {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
    {toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
    {toRetornoRegistroRecusado, 63, "Entrada para titulo ja cadastrado"},
};
// clang-format on

const TDOZuBancoSulcredi &Sulcredi(const TContextoBoleto &c) { return static_cast<const TDOZuBancoSulcredi &>(c.Banco); }
// The cast behind this is not checked at run time. Field rows that go through V or Sulcredi may
// only run with a context whose bank is a TDOZuBancoSulcredi, which is how the generators below
// build theirs, from *this.
const TDOZuBancoSulcredi::TValores &V(const TContextoBoleto &c) { return Sulcredi(c).Valores(); }

}  // namespace

TDOZuBancoSulcredi::TDOZuBancoSulcredi(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("SULCREDI");
    // The layout rows spell 322 out in their opening literals (32200000, 32200013 and so on), so a
    // change here has to be made there as well.
    fpNumero = 322;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao = QString();
    // Read by the file header at positions 164 to 166; the batch version set on the next line goes
    // to 14 to 16 of the batch header.
    fpLayoutVersaoArquivo = 103;
    fpLayoutVersaoLote = 60;
}

// --- numbers

// Módulo 10, weights 2 and 1 from the right, over the agreement, "9" and the number.
QString TDOZuBancoSulcredi::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The digit covers 19 characters: agreement 1234 and number 56 give 0001234, then 9, then
    // 00000000056. MontarCampoNossoNumero builds the same text on its own, so padding changed in
    // one place must be changed in the other, or the digit will no longer match the number it is
    // printed beside.
    return ComumCnab400::DigitoModulo10(fpModulo, PadLeft(Boleto().Cedente().Convenio().trimmed(), 7, u'0') + u'9' +
                                                      PadLeft(ATitulo.NossoNumero(), 11, u'0'));
}

QString TDOZuBancoSulcredi::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // For agreement 1234 and number 56 this is 0001234900000000056, a hyphen and the digit. The
    // hyphen is for the printed form; the barcode and segment P remove it, which leaves 20 digits.
    return PadLeft(Boleto().Cedente().Convenio().trimmed(), 7, u'0') + u'9' + PadLeft(ATitulo.NossoNumero(), 11, u'0') +
           u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoSulcredi::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // Two characters of prefix and 23 of number make the 25 that a boleto barcode reserves for its
    // free field. The number without its hyphen has 20 digits, so three zeros come between it and
    // the 01.
    return QStringLiteral("01") + PadLeft(MontarCampoNossoNumero(ATitulo).remove(u'-'), 23, u'0');
}

QString TDOZuBancoSulcredi::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    // Both parts go in as the assignor holds them, with no padding and without their check digits.
    return Boleto().Cedente().Agencia() + u'/' + Boleto().Cedente().Conta();
}

QString TDOZuBancoSulcredi::DefineTipoCarteira() const
{
    // Any portfolio type other than tctSimples answers 1. Segment P writes the result at position
    // 59.
    return Boleto().Cedente().TipoCarteira() == tctSimples ? QStringLiteral("2") : QStringLiteral("1");
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoSulcredi::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // 99 is a second code for a refused entry. As it stays outside the table, the table has a
    // single row for that member, 03, and converting 99 to a member and back does not give 99
    // again.
    if (ACodOcorrencia == 99)
        return toRetornoRegistroRecusado;
    // The table keys are two characters long, so the number is padded before the search: 6 has to
    // become 06 to find toRetornoLiquidado.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaOcorrencias.Membro(c); });
}

QString TDOZuBancoSulcredi::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoSulcredi::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes through the code instead of searching the texts by member, so the description belongs
    // to the very code TipoOcorrenciaToCod answers, including for a member without a row of its
    // own.
    return kTabelaOcorrencias.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoSulcredi::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Code 15 under toRetornoLiquidado gives the cheque text, while 15 under
    // toRetornoRegistroRecusado has no row and drops to the general answer after the loop.
    for (const TMotivo &m : kMotivos)
        if (m.Tipo == ATipoOcorrencia && m.Codigo == ACodMotivo)
            return QString::fromUtf8(m.Texto);
    return ComumCnab400::OutrosMotivos(ACodMotivo, 2);
}

TDOZuTipoOcorrencia TDOZuBancoSulcredi::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Padded to two digits like the return codes, but looked up in the remittance table: 6 is a
    // change of due date here, not a payment.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

QString TDOZuBancoSulcredi::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // GerarRegistroTransacao240 keeps this code as the movement, and segments P, Q and R all
    // repeat it at positions 16 and 17.
    return kTabelaRemessa.Codigo(ATipoOcorrencia);
}

// --- remittance

using TContextoFontes = TContextoBoleto;

namespace {

// The position of the segment within the batch. It runs on from title to title because
// GerarRegistroTransacao240 carries the counter between calls.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// Taken from the bank's FValores, not from the title. It is only meaningful once
// GerarRegistroTransacao240 has filled that structure for the current title.
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Anything that is not pFisica is written as a company, 2.
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("1")
                                                                                                     : QStringLiteral("2"));
// Drops punctuation but keeps letters, which a CNPJ may contain.
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
// Cut to 20 characters, the width of the agreement field in both headers.
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio().left(20));
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Banco.DefineDigitoConta());
constexpr TFonteBoleto kDigitoAgenciaConta = FONTE("Cedente.DigitoVerificadorAgenciaConta", c.Banco.DefineDigitoAgenciaConta());
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
// Date and time come from one moment held in the context. Both headers are built with the same
// context, so their dates agree even if the run crosses midnight.
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo[] = {
    {  1,   8, Fixo,    "32200000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, AlfaDireita, kConvenio},
    { 53,  57, Num,     kAgencia},
    { 58,  58, Brancos},
    { 59,  70, Num,     kConta},
    { 71,  71, Num,     kContaDigito},
    { 72,  72, Alfa,    kDigitoAgenciaConta},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "SULCREDI"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {164, 166, Num,     FONTE("LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 171, Num,     FONTE("DensidadeGravacao", c.Banco.DensidadeGravacao())},
    {172, 240, Brancos},
};
// The document takes 15 positions here against 14 in the file header, so the fields that follow,
// from the agreement to the assignor's name, sit one position further right than there. Rows
// cannot be copied from one header to the other unchanged.
constexpr TCampoBoleto kHeaderLote[] = {
    {  1,  13, Fixo,    "32200011R01  "},
    { 14,  16, Num,     FONTE("LayoutVersaoLote", c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, AlfaDireita, kConvenio},
    { 54,  58, Num,     kAgencia},
    { 59,  59, Brancos},
    { 60,  71, Num,     kConta},
    { 72,  72, Num,     kContaDigito},
    { 73,  73, Alfa,    kDigitoAgenciaConta},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
// The choices that depend on the title arrive ready made in FValores. The interest at 127 to 141
// is already scaled to cents and padded, hence Num and not Valor(2), which would scale it again.
// The write-off fields at 224 to 227 are kept as stored because blanks are what they hold when
// there is no write-off.
constexpr TCampoBoleto kSegmentoP[] = {
    {  1,   8, Fixo,    "32200013"},
    {  9,  13, Num,     kSequencia},
    { 14,  15, Fixo,    "P "},
    { 16,  17, Alfa,    kMovimento},
    { 18,  22, Num,     kAgencia},
    { 23,  23, Brancos},
    { 24,  35, Num,     kConta},
    { 36,  36, Num,     kContaDigito},
    { 37,  37, Alfa,    kDigitoAgenciaConta},
    { 38,  57, Num,     VALOR(NossoNumero)},
    { 58,  58, Alfa,    FONTE("CaracTitulo", c.Banco.DefineCaracTitulo(c.T()))},
    { 59,  59, Alfa,    FONTE("Cedente.TipoCarteira", Sulcredi(c).DefineTipoCarteira())},
    { 60,  60, Alfa,    FONTE("Cedente.TipoDocumento", c.Banco.DefineTipoDocumento())},
    { 61,  62, Fixo,    "22"},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 106, Zeros},
    {107, 108, Alfa,    FONTE("EspecieDoc", c.Banco.DefineEspecieDoc(c.T()))},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {118, 118, Alfa,    VALOR(CodigoMora)},
    {119, 126, Num,     VALOR(DataMora)},
    {127, 141, Num,     VALOR(ValorMora)},
    {142, 142, Alfa,    VALOR(CodigoDesconto)},
    {143, 150, Num,     VALOR(DataDesconto)},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 221, Alfa,    VALOR(Protesto)},
    {222, 223, Alfa,    VALOR(DiasProtesto)},
    {224, 224, Alfa,    VALOR(Baixa), ComoGuardado},
    {225, 227, Alfa,    VALOR(DiasBaixa), ComoGuardado},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Fixo,    "1"},
};
// The postal code is split over two fields after its punctuation is dropped: 01234-567 gives 01234
// at 129 to 133 and 567 at 134 to 136.
constexpr TCampoBoleto kSegmentoQ[] = {
    {  1,   8, Fixo,    "32200013"},
    {  9,  13, Num,     kSequencia},
    { 14,  15, Fixo,    "Q "},
    { 16,  17, Alfa,    kMovimento},
    { 18,  18, Alfa,    VALOR(TipoSacado)},
    { 19,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado().trimmed())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                 c.T().Sacado().Complemento())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},
    {129, 133, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).left(5))},
    {134, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).mid(5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", c.Banco.DefineTipoSacadoAvalista(c.T()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", c.T().Sacado().SacadoAvalista().CNPJCPF())},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// Written for each title, with or without a fine, because GerarRegistroTransacao240 asks for P, Q
// and R together. The fine at 75 to 89 is a percentage with two decimals, not an amount of money.
constexpr TCampoBoleto kSegmentoR[] = {
    {  1,   8, Fixo,    "32200013"},
    {  9,  13, Num,     kSequencia},
    { 14,  15, Fixo,    "R "},
    { 16,  17, Alfa,    kMovimento},
    { 18,  18, Fixo,    "0"},
    { 19,  41, Zeros},
    { 42,  42, Fixo,    "0"},
    { 43,  65, Zeros},
    { 66,  66, Alfa,    VALOR(CodigoMulta)},
    { 67,  74, Num,     VALOR(DataMulta)},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    { 90, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
// Needs the running counters and total, so it has to be built after the last title and before they
// are zeroed.
constexpr TCampoBoleto kTrailerLote[] = {
    {  1,   8, Fixo,    "32200015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", c.Banco.QtdRegsLote())},
    { 24,  29, Num,     FONTE("Títulos do lote", c.Banco.QtdRegsCobranca())},
    { 30,  46, Valor(2), FONTE("Total do lote", Sulcredi(c).TotalLote())},
    { 47, 115, Zeros},
    {116, 240, Brancos},
};
// The 4 stands for the two headers and the two trailers, which the segment counter leaves out. Two
// titles make six segments, so the file has 10 records. The batch count is a literal because a
// file holds a single batch.
constexpr TCampoBoleto kTrailerArquivo[] = {
    {  1,   8, Fixo,    "32299999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", c.Banco.QtdRegsLote() + 4)},
    { 30,  35, Fixo,    "000000"},
    { 36, 240, Brancos},
};
// Only the three segments use the batch counter. Headers and trailers have no numbered field for
// it and must not advance it, or the sequence in P, Q and R would skip.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoSulcredi::LayoutCnab240() const
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and later calls cost nothing.
    static const TLayoutCnabBoleto lLayout("Sulcredi CNAB 240", LayoutPadrao240(), {}, kRegistros);
    return lLayout;
}

QString TDOZuBancoSulcredi::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    // The same number goes into both headers, at 158 to 163 of the file's and 184 to 191 of the
    // batch's.
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

QString TDOZuBancoSulcredi::GerarRegistroTransacao240(const TDOZuTitulo &t)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // A reference to the member the field rows read, reused for each title. Every field is
    // assigned below on all paths, so nothing is left over from the title before; a new field
    // needs the same care.
    TValores &v = FValores;
    v.Movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
    v.CodigoMora = DefineCodigoMoraJuros(t);
    // The test is made on the truncated value: with two decimals, interest of 0.004 counts as none
    // and takes the other branch, which also replaces the code set just above.
    if (TPZ_Numeric::Truncar(t.ValorMoraJuros(), fpCasasDecimaisMoraJuros) > 0) {
        v.DataMora = DefineDataMoraJuros(t, QStringLiteral("ddmmyyyy"));
        // Code 2 leaves the scaling to DefineValorMoraJuros. Otherwise the value goes out in
        // cents: 1.25 becomes 125, padded to 15 digits. It is rounded before the conversion
        // because 1.15 times 100 falls just under 115 in floating point and would be cut to 114.
        v.ValorMora = v.CodigoMora == u"2" ? DefineValorMoraJuros(15, t)
                                            : PadLeft(QString::number(qint64(Round(t.ValorMoraJuros() * 100))), 15, u'0');
    } else {
        // Interest that truncates to nothing is none: no date and no value beside code 3.
        v.DataMora = QString(8, u'0');
        v.CodigoMora = QStringLiteral("3");
        v.ValorMora = QString(15, u'0');
    }
    v.CodigoDesconto = DefineCodigoDesconto(t);
    v.DataDesconto = DefineDataDesconto(t, QStringLiteral("ddmmyyyy"));
    // Both the date and a positive number of days are required. A title with only one of them goes
    // out with code 3 and 00 days.
    const bool lProtesto = t.DataProtesto() > 0 && t.DiasDeProtesto() > 0;
    v.Protesto = lProtesto ? DefineTipoDiasProtesto(t) : QStringLiteral("3");
    v.DiasProtesto = lProtesto ? PadLeft(QString::number(t.DiasDeProtesto()), 2, u'0') : QStringLiteral("00");
    // A write-off date on or before the due date counts as none, and both fields are left blank.
    const bool lBaixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
    v.Baixa = lBaixa ? QStringLiteral("1") : QStringLiteral(" ");
    // DaysBetween gives a distance without a sign, so the comparison above is what makes it mean
    // days after the due date. Due on the 10th and written off on the 25th of the same month gives
    // 015.
    v.DiasBaixa = lBaixa ? PadLeft(QString::number(DaysBetween(t.Vencimento(), t.DataBaixa())), 3, u'0') : QString(3, u' ');
    // Position 18 of segment Q is one character wide, so only the second character is kept: 01
    // becomes 1.
    v.TipoSacado = DefineTipoSacado(t).mid(1, 1);
    // Without the hyphen the number has 20 digits and fills positions 38 to 57 exactly.
    v.NossoNumero = MontarCampoNossoNumero(t).remove(u'-');
    v.CodigoMulta = DefineCodigoMulta(t);
    v.DataMulta = DefineDataMulta(t, QStringLiteral("ddmmyyyy"));
    ++fpQtdRegsCobranca;
    // The sum is kept in Currency, a fixed decimal type, and the double on the next line is copied
    // from it each time. Adding up doubles instead would let small errors build over a long batch.
    fTotalLote += t.ValorDocumento();
    fpVlrRegsCobranca = fTotalLote.ToDouble();
    TContextoBoleto c(*this, &t);
    // The context lives for one title only, so the segment count is handed to it here and taken
    // back after the records are built. The first title leaves it at 3, the second at 6; without
    // this each title would start numbering again.
    c.SegmentosLote = fpQtdRegsLote;
    const QString lTexto = MontarRegistros(
        LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c);
    fpQtdRegsLote = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoSulcredi::GerarRegistroTrailler240(TStringList &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Zeroes the batch state when the method is left, even by an exception, so the next remittance
    // starts from nothing. The returned text is complete before the destructor runs, so the
    // trailers still see the real totals. Zeroing at the top would write empty trailers.
    struct TZerar {
        TDOZuBancoSulcredi &b;
        ~TZerar()
        {
            b.fpQtdRegsLote = 0;
            b.fpQtdRegsCobranca = 0;
            b.fpVlrRegsCobranca = 0;
            b.fTotalLote = Currency();
        }
    } lZerar{*this};
    TContextoBoleto c(*this);
    // The batch trailer must come first, as the file trailer closes the whole file.
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
}

// --- return

namespace {

// Does not test the pointer, so it may only be used where a title has been set. The header rows
// and LerHeaderRetorno keep to the context and the boleto for that reason.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Eight zeros leave the date as it was; anything else is read, no date being zero.
template <typename S>
void LerData8(TContextoRetornoBoleto &c, const QString &ALinha, int ADe, S ADefinir)
{
    // Compares the eight positions that start at ADe: 74 covers 74 to 81.
    if (Trecho(ALinha, ADe, ADe + 7) == u"00000000")
        return;
    (T(c).*ADefinir)(LerData(ALinha, ADe, 4, c.Janela));
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Relies on the rows of kSegmentoT having been read: the occurrence decides how the motives
    // are worded, and the document number is tested for being empty.
    TDOZuTitulo &t = T(c);
    LerData8(c, ALinha, 74, &TDOZuTitulo::SetVencimento);
    // Up to five motives of two characters each, at 214, 216, 218, 220 and 222. A blank one is
    // skipped without ending the search, so a later one is still read.
    for (int lDe = 214; lDe <= 222; lDe += 2) {
        const QString lMotivo = Trecho(ALinha, lDe, lDe + 1);
        if (lMotivo.trimmed().isEmpty())
            continue;
        // Code and description are added together, so the same index in both lists refers to the
        // same motive.
        t.MotivoRejeicaoComando().Add(lMotivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), int(LerInteiroCnab(lMotivo, 0))));
    }
    // A title returned without a document number takes the bank's number for it, so the field is
    // not left blank when that number is present.
    if (t.NumeroDocumento().trimmed().isEmpty())
        t.SetNumeroDocumento(t.NossoNumero());
}

void LerSegmentoU(TContextoRetornoBoleto &c, const QString &ALinha)
{
    LerData8(c, ALinha, 138, &TDOZuTitulo::SetDataOcorrencia);
    LerData8(c, ALinha, 146, &TDOZuTitulo::SetDataCredito);
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, LV &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    { 33,  52, L::Aparado,  "Convenio",      [](C &c, LV &l) { c.Convenio = l.Texto.toString(); }},
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, LV &l) { c.NomeCedente = l.Texto.toString(); }},
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, LV &l) { c.TipoInscricao = int(l.Inteiro); }},
    {144, 151, L::ComoLido, "DataArquivo",   [](C &c, LV &l) {
        // The date comes as day, month and year without separators: 25032024 is split into 25, 03
        // and 2024.
        c.Boleto.SetDataArquivo(LerDataCnab(l.Texto.mid(0, 2), l.Texto.mid(2, 2), l.Texto.mid(4, 4), c.Janela)); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, LV &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_TEXTO_RETORNO(42, 52, NossoNumero),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, LV &l) {
        // The two positions are read as a number and padded again for the lookup: 06 becomes 6,
        // then 06, then toRetornoLiquidado.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
};
// These amounts belong to the title that the T line opened; nothing in the rows identifies it, so
// they depend on the U line following its own T.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    {18, 32, L::Valor, "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
};
// T starts a new title and U completes the last one. Marking U as new would split each payment
// into two titles, one without amounts and one without a number.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU, LerSegmentoU},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Two ways of working: either the file must belong to the assignor already configured, or the
    // assignor is filled in from the file.
    if (!c.Boleto.LeCedenteRetorno()) {
        // A CPF comes zero-filled to fourteen: compared as the number it is.
        const auto lSemZeros = [](QString ATexto) { return ATexto.remove(QRegularExpression(QStringLiteral("^0+"))); };
        // A CPF such as 12345678901 arrives as 00012345678901; with the leading zeros taken off
        // both sides the two match. Punctuation in the configured document is dropped first for
        // the same reason.
        if (lSemZeros(c.Documento) != lSemZeros(LetrasEDigitos(lCedente.CNPJCPF())))
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    } else {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetConvenio(c.Convenio);
    }
    // Done in both cases, so even a configured assignor takes the type given by the file; anything
    // other than 1 is read as a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

// LerHeaderRetorno compares and stores what the rows of kHeaderRetorno put in the context, so it
// depends on those rows having been read.
constexpr TRetornoCnabBoleto kRetorno{"Sulcredi retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                      kHeaderRetorno, kRegistrosRetorno, {}, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoSulcredi::RetornoCnab240() const { return kRetorno; }

void TDOZuBancoSulcredi::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // The bank number is looked for from position 1 of the header, where the remittance header
    // also carries its 322.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 1, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
