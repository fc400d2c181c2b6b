// Banco Fibra: digit, barcode and printed fields, the code tables, the CNAB 400 remittance
// (detail, message, invoices, guarantor) and its return, as field tables.
#include "boleto/bancos/DOZuBancoFibra.h"

#include "Exception.h"
#include "SysUtils.h"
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
constexpr TOcorrencia kCodigos[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"04", toRetornoAlteracaoDadosNovaEntrada},
    {"05", toRetornoAlteracaoDadosBaixa}, {"06", toRetornoLiquidado}, {"07", toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {"08", toRetornoLiquidadoEmCartorio}, {"09", toRetornoBaixaSimples}, {"10", toRetornoBaixadoViaArquivo},
    {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
    {"15", toRetornoBaixaRejeitada}, {"16", toRetornoInstrucaoRejeitada}, {"17", toRetornoAlteracaoDadosRejeitados},
    {"19", toRetornoRecebimentoInstrucaoProtestar}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"21", toRetornoConfInstrucaoNaoProtestar}, {"23", toRetornoEncaminhadoACartorio}, {"32", toRetornoBaixaPorProtesto},
    {"35", toRetornoAlegacaoDoSacado}, {"36", toRetornoCustasEdital}, {"37", toRetornoCustasSustacaoJudicial},
    {"38", toRetornoSustadoJudicial}, {"65", toRetornoChequePendenteCompensacao}, {"69", toRetornoChequeDevolvido},
    {"71", toRetornoEstornoProtesto}, {"72", toRetornoBaixaAutomatica},
    {"74", toRetornoConfirmacaoCancelamentoBaixaAutomatica}, {"75", toRetornoLiquidadoParcialmente},
    {"90", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente}, {"95", toRetornoAlteracaoUsoCedente},
    {"96", toRetornoTarifaExtratoPosicao}, {"97", toRetornoCustasSustacao}, {"98", toRetornoTarifaInstrucao},
    {"99", toRetornoCustasProtesto},
};
// toRetornoOutrasOcorrencias stands for a return code that kCodigos doesn't list, so an unknown
// occurrence still gets a kind instead of stopping the reading.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaCodigos{kCodigos, "", toRetornoOutrasOcorrencias};
// Texts by return code. This list isn't a mirror of kCodigos: 04 and 07 have a kind there but no
// text here, while 22 and 40 have a text but no kind. TipoOcorrenciaToCod uses it as a filter, so
// adding or removing a row changes which codes that method gives out, not just the wording.
constexpr TCodigoTexto<int> kDescricoes[] = {
    {"02", 2, "02-Entrada Confirmada"}, {"03", 3, "03-Entrada Rejeitada"}, {"05", 5, "05-Campo Livre Alterado"},
    {"06", 6, "06-Liquidação Normal"}, {"08", 8, "08-Liquidação em Cartório"}, {"09", 9, "09-Baixa Automática"},
    {"10", 10, "10-Baixa por ter sido liquidado"}, {"12", 12, "12-Abatimento Concedido"},
    {"13", 13, "13-Abatimento Cancelado"}, {"14", 14, "14-Vencimento Alterado"}, {"15", 15, "15-Baixa Rejeitada"},
    {"16", 16, "16-Instrução Rejeitada"}, {"19", 19, "19-Confirma instrução de protesto"},
    {"20", 20, "20-Confirma instruão de sustação de protesto"},
    {"22", 22, "22-Confirma recebimento de ordem de não protestar"}, {"23", 23, "23-Protesto enviado a cartório"},
    {"24", 24, "24-Confirma recebimento de ordem de não protestar"},
    {"28", 28, "28-Débito de Tarifas/Custas \u2013 Correspondentes"},
    {"40", 40, "40-Tarifa de Entrada (debitada na Liquidação)"}, {"43", 43, "43-Baixado por ter sido protestado"},
    {"96", 96, "96-Tarifa Sobre Instruções - Mês Anterior"}, {"97", 97, "97-Tarifa de Baixas - Mês Anterior"},
    {"98", 98, "98-Tarifa de Entradas - Mês Anterior"}, {"99", 99, "99-Custas de protesto - Mês Anterior"},
};
// Movement codes for positions 109-110 of the detail record. They are separate from the return
// codes: 02 asks for a write-off here but confirms an entry in kCodigos, so the two tables can't
// be merged.
constexpr TOcorrencia kRemessa[] = {
    {"01", toRemessaRegistrar}, {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento},
    {"06", toRemessaAlterarVencimento}, {"09", toRemessaProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CQ"}, {"04", "LC"}, {"05", "REC"}, {"08", "AS"}, {"12", "DS"}, {"31", "CC"},
    {"99", "OUT"},
};
// clang-format on

const TDOZuBancoFibra &Fibra(const TContextoBoleto &c) { return static_cast<const TDOZuBancoFibra &>(c.Banco); }
// The field tables are given only a context, so the invoices of the current record reach them
// through the bank object. The cast is unchecked: these tables may only be used with a context
// whose bank is a TDOZuBancoFibra.
const TDOZuBancoFibra::TValores &V(const TContextoBoleto &c) { return Fibra(c).Valores(); }
// An index past the end gives an empty text, so a title with two message lines can still fill a
// record that asks for five.
QString Linha(const TStringList &ALista, int AIndice) { return AIndice < ALista.Count() ? ALista.Strings(AIndice) : QString(); }
// Both separators are written even when a part is empty: a street with no number but with a
// complement gets two spaces between them.
QString Endereco(const QString &ALogradouro, const QString &ANumero, const QString &AComplemento)
{
    return ALogradouro + u' ' + ANumero + u' ' + AComplemento;
}

}  // namespace

// These values feed the base class and have to agree with the tables further down. The bank number
// is also written out as "224" in the header and detail records, and the ten digits of the number
// match the padding used for the check digit and the barcode.
TDOZuBancoFibra::TDOZuBancoFibra(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("FIBRA");
    fpNumero = 224;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpDensidadeGravacao = QString();
    fpCodParametroMovimento = QString();
    fpOrientacoesBanco.Add(QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."));
}

QString TDOZuBancoFibra::GetLocalPagamento() { return QStringLiteral("Pagavel em toda rede bancaria"); }

// --- numbers

// The base digit (módulo 11 over portfolio and number) with "P" for remainder 1.
QString TDOZuBancoFibra::FormatarDigitoVerificador()
{
    // Reads what the last calculation left in fpModulo and calculates nothing itself, so the base
    // calculation must have run just before. DigitoFibra works with the same object.
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

// The title keeps a numeric portfolio in three digits: "6" is held as "006" and stands for 121.
QString TDOZuBancoFibra::CodigoCarteira(const TDOZuTitulo &t)
{
    // Trimming and the case-blind comparison apply to the test only: " d " gives "110", "006"
    // gives "121", and any other portfolio, such as "112", comes back exactly as the title holds
    // it.
    const QString lCarteira = t.Carteira().trimmed();
    if (lCarteira.compare(u"D", Qt::CaseInsensitive) == 0)
        return QStringLiteral("110");
    return lCarteira == u"6" || lCarteira == u"006" ? QStringLiteral("121") : t.Carteira();
}

QString TDOZuBancoFibra::LetraCarteira(const TDOZuTitulo &t)
{
    // Going through CodigoCarteira first makes both notations meet: "D" and "110" give "D", while
    // "6", "006" and "121" give "6". Any other portfolio is returned whole, and the detail record
    // then keeps its first character only.
    const int n = Inteiro(CodigoCarteira(t).trimmed());
    return n == 110 ? QStringLiteral("D") : n == 121 ? QStringLiteral("6") : t.Carteira();
}

// Módulo 10, weights 2 and 1 from the right, over agency, portfolio code and number.
QString TDOZuBancoFibra::DigitoFibra(const TDOZuTitulo &ATitulo)
{
    // The fixed widths keep each digit under the same weight. Agency "1", portfolio "D" and number
    // "123" give "0001" + "110" + "0000000123", 17 digits in all. The portfolio goes in as its
    // numeric code, never as the letter.
    return ComumCnab400::DigitoModulo10(fpModulo, PadLeft(Boleto().Cedente().Agencia(), 4, u'0') +
                                                      PadLeft(CodigoCarteira(ATitulo), 3, u'0') +
                                                      PadLeft(ATitulo.NossoNumero(), 10, u'0'));
}

QString TDOZuBancoFibra::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The parts add up to the 25 positions of a boleto's free field: 4 for the agency, 3 for the
    // portfolio, 7 for the operation, 10 for the number and 1 for the digit. The account isn't
    // part of it, so a wrong operation shows up here and not in the printed cedente field.
    const TDOZuCedente &c = Boleto().Cedente();
    return PadLeft(c.Agencia(), 4, u'0') + PadLeft(CodigoCarteira(ATitulo), 3, u'0') + PadLeft(c.Operacao(), 7, u'0') +
           PadLeft(ATitulo.NossoNumero(), 10, u'0') + DigitoFibra(ATitulo);
}

QString TDOZuBancoFibra::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The number is printed as the title holds it, without padding, although the digit after the
    // dash is worked out over ten positions.
    return CodigoCarteira(ATitulo) + u'/' + ATitulo.NossoNumero() + u'-' + DigitoFibra(ATitulo);
}

QString TDOZuBancoFibra::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    // Agency "1" and account "12345" print as "0001/000012345". Neither check digit appears, in
    // line with the empty overrides that stop this class from demanding them.
    return PadLeft(Boleto().Cedente().Agencia(), 4, u'0') + u'/' + PadLeft(Boleto().Cedente().Conta(), 9, u'0');
}

QString TDOZuBancoFibra::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    // Case is ignored in the lookup, so "dm" and "DM" lead to the same code.
    return ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc(), Qt::CaseInsensitive);
}

QString TDOZuBancoFibra::DefineTipoMulta(const TDOZuTitulo &t)
{
    // The value is tested before the fixed-amount flag, so a title marked as fixed but with a zero
    // fine still gives "0". A positive value gives "2" when it is an amount and "1" when it is a
    // percentage.
    return t.PercentualMulta() <= 0 ? QStringLiteral("0") : t.MultaValorFixo() ? QStringLiteral("2") : QStringLiteral("1");
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoFibra::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The tables are keyed by two-character codes, so the number is first put back into that form:
    // 6 is looked up as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaCodigos.Membro(c); });
}

// The inverse of the descriptions: a kind whose code has a text answers it, any other none.
QString TDOZuBancoFibra::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const QString lCodigo = kTabelaCodigos.Codigo(ATipoOcorrencia);
    // toRetornoLiquidado leads to "06", which has a text, and "06" is returned.
    // toRetornoAlteracaoDadosNovaEntrada leads to "04", which has none, and the answer is empty.
    for (const TCodigoTexto<int> &d : kDescricoes)
        if (lCodigo == QLatin1StringView(d.Codigo))
            return lCodigo;
    return QString();
}

QString TDOZuBancoFibra::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // A kind without a text arrives here as an empty code. No row has an empty code, so the loop
    // finds nothing and the description is empty too.
    const QString lCodigo = TipoOcorrenciaToCod(ATipoOcorrencia);
    for (const TCodigoTexto<int> &d : kDescricoes)
        if (lCodigo == QLatin1StringView(d.Codigo))
            return QString::fromUtf8(d.Texto);
    return QString();
}

TDOZuTipoOcorrencia TDOZuBancoFibra::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

QString TDOZuBancoFibra::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The detail record writes this code for the title's original occurrence.
    return kTabelaRemessa.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoFibra::GerarRegistroHeader240(int) { throw Exception(QStringLiteral("Não implementado CNAB240")); }

// 63 is also where kDetalheRetorno starts reading the number in a CNAB 400 detail, so the two have
// to change together.
int TDOZuBancoFibra::DefinePosicaoNossoNumeroRetorno() { return Boleto().LayoutRemessa() == c240 ? 38 : 63; }

// --- remittance

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kCodigoCedente = FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente());

// Gives the invoices of the group set by GerarRegistroTransacao400, which is the only place that
// fills the list. An index beyond the group gives an empty text.
QString NFe(const TContextoBoleto &c, int AIndice) { return AIndice < V(c).NFe.size() ? V(c).NFe.at(AIndice) : QString(); }

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Alfa,    kCodigoCedente},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "224"},
    { 80,  94, Alfa,    "FIBRA"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Positions count from 1, both ends included, and the rows cover 1 to 400 without gaps. Positions
// 63-73 take the ten-digit number plus its digit; the const_cast is there because DigitoFibra
// isn't const while the context gives a const bank. The fine is written times 100, so 2.5 becomes
// 250. Its date is written as days after the due date: three days later gives 3, the same day or
// earlier gives 0.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? 1 : 2)},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  37, Alfa,    kCodigoCedente},
    { 38,  62, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 63,  73, Alfa,    FONTE("NossoNumero", c.T().NossoNumero() + const_cast<TDOZuBancoFibra &>(Fibra(c)).DigitoFibra(c.T()))},
    { 74,  86, Zeros},
    { 87,  89, Brancos},
    { 90,  90, Alfa,    FONTE("Multa", TDOZuBancoFibra::DefineTipoMulta(c.T()))},
    { 91, 103, Num,     FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? qint64(Round(c.T().PercentualMulta() * 100)) : 0)},
    {104, 105, Num,     FONTE("DataMulta", c.T().DataMulta() > c.T().Vencimento()
                                               ? qint64(c.T().DataMulta() - c.T().Vencimento()) : 0)},
    {106, 107, Brancos},
    {108, 108, Alfa,    FONTE("Carteira", TDOZuBancoFibra::LetraCarteira(c.T()).left(1))},
    {109, 110, Alfa,    FONTE("Movimento", c.Banco.TipoOcorrenciaToCodRemessa(c.T().OcorrenciaOriginal().Tipo()))},
    {111, 120, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "224"},
    {143, 147, Zeros},
    {148, 149, Alfa,    FONTE("EspecieDoc", c.Banco.DefineEspecieDoc(c.T()))},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    FONTE("Instrucoes", c.Banco.DefineInstrucoesProtestoBaixa(c.T())), ComoGuardado},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado().Logradouro(), c.T().Sacado().Numero(),
                                                          c.T().Sacado().Complemento()))},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    // The CEP as typed ("01310-100") would lose its last digit in eight positions.
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {382, 391, Brancos},
    {392, 393, Num,     FONTE("DiasDeProtesto", c.T().DiasDeProtesto())},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     kSequencia},
};
// Five message lines of 69 characters fill positions 3 to 347. Lines after the fifth are not
// written.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   2, Fixo,    "20"},
    {  3,  71, Alfa,    FONTE("Mensagem[1]", Linha(c.T().Mensagem(), 0))},
    { 72, 140, Alfa,    FONTE("Mensagem[2]", Linha(c.T().Mensagem(), 1))},
    {141, 209, Alfa,    FONTE("Mensagem[3]", Linha(c.T().Mensagem(), 2))},
    {210, 278, Alfa,    FONTE("Mensagem[4]", Linha(c.T().Mensagem(), 3))},
    {279, 347, Alfa,    FONTE("Mensagem[5]", Linha(c.T().Mensagem(), 4))},
    {348, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Three invoices of 80 characters take positions 2 to 241. Their text comes from the bank object,
// not from the title, so the group must be set before this record is built.
constexpr TCampoBoleto kNFe[] = {
    {  1,   1, Fixo,    "4"},
    {  2,  81, Alfa,    FONTE("ListaDadosNFe[1]", NFe(c, 0)), ComoGuardado},
    { 82, 161, Alfa,    FONTE("ListaDadosNFe[2]", NFe(c, 1)), ComoGuardado},
    {162, 241, Alfa,    FONTE("ListaDadosNFe[3]", NFe(c, 2)), ComoGuardado},
    {242, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Details of the guarantor; the name isn't repeated here, as the detail record already carries it
// in 352-381. The CEP is cut down to its digits for the same reason as the payer's.
constexpr TCampoBoleto kAvalista[] = {
    {  1,   1, Fixo,    "5"},
    {  2, 121, Brancos},
    {122, 123, Num,     FONTE("SacadoAvalista.Pessoa", c.Banco.DefineTipoSacadoAvalista(c.T()))},
    {124, 137, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {138, 177, Alfa,    FONTE("SacadoAvalista.Endereco", Endereco(c.T().Sacado().SacadoAvalista().Logradouro(),
                                                                  c.T().Sacado().SacadoAvalista().Numero(),
                                                                  c.T().Sacado().SacadoAvalista().Complemento()))},
    {178, 189, Alfa,    FONTE("SacadoAvalista.Bairro", c.T().Sacado().SacadoAvalista().Bairro())},
    {190, 197, Num,     FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    {198, 212, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    {213, 214, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    {215, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Ties each record type to its fields and to the way it is numbered. Records marked LinhaMaisUm
// take their number from c.Linhas, which must therefore be refreshed before each one. The message
// record is marked Informada because MontaInstrucoesCNAB400 sets c.Sequencia itself.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::Informada, true},
    {TTipoRegistroCnab::Detalhe4, 400, kNFe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::Detalhe5, 400, kAvalista, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoFibra::LayoutCnab400() const
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. All instances share it, which works because the tables read their values from
    // the context passed in.
    static const TLayoutCnabBoleto lLayout("Fibra CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

QString TDOZuBancoFibra::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    // An empty answer tells GerarRegistroTransacao400 to add no line, so no sequence number is
    // spent on a title without a message.
    if (ATitulo.Mensagem().Text().isEmpty())
        return QString();
    TContextoBoleto c(*this, &ATitulo);
    // nRegistro is the count of lines already in the file, not the number of this record: after a
    // header and one detail it is 2, and the message becomes 000003.
    c.Sequencia = nRegistro + 1;
    return MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c);
}

// Detail, its message, its invoices three to a record and its guarantor, each numbered on.
void TDOZuBancoFibra::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // Comes before the first line is added, so a refusal here leaves ARemessa untouched.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &ATitulo);
    // The count has to be taken right before each record is built. With only the header in the
    // list it is 1, and the detail becomes number 2; a message is then 3 and the first invoice
    // record 4, or 3 when there is no message.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
    for (const QStringList &lGrupo : ComumCnab400::GruposNFe400(ATitulo, true)) {
        // Must come before MontarRegistro, since the invoice fields read this list while the line
        // is being built. Four invoices make two groups and so two records.
        FValores.NFe = lGrupo;
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe4), c));
    }
    // Empties the shared list so that this title's last group doesn't stay behind in the bank
    // object.
    FValores.NFe.clear();
    // The guarantor's document decides whether the record exists: a guarantor with a name but no
    // CNPJ or CPF shows up only in the detail.
    if (!ATitulo.Sacado().SacadoAvalista().CNPJCPF().isEmpty()) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe5), c));
    }
}

// --- return

namespace {

// Dereferences the title without a test, so it is only for detail fields. The header and
// first-detail tables write to the context or the boleto instead.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Completes a title after kDetalheRetorno has been applied: the occurrence and the received amount
// used below must already be in it.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // Only when the cedente is to be taken from the file are its name, agency and account
    // replaced, along with the title's portfolio. The name was left in the context by the header
    // fields.
    if (c.Boleto.LeCedenteRetorno()) {
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetNome(c.NomeCedente);
        t.SetCarteira(Trecho(ALinha, 83, 85));
        lCedente.SetAgencia(Trecho(ALinha, 18, 21));
        lCedente.SetConta(Trecho(ALinha, 22, 37));
    }
    t.SetEspecieDoc(c.Banco.DefineEspecieDoc(t));
    // Depends on the occurrence already translated from positions 90-91. Only a refused entry
    // (code 03) has its 140 characters kept as the reason.
    if (t.OcorrenciaOriginal().Tipo() == toRetornoRegistroRecusado)
        t.DescricaoMotivoRejeicaoComando().Add(Trecho(ALinha, 241, 380));
    if (LerInteiroCnab(TrechoCnab(ALinha, 119, 124), 0) != 0)
        t.SetVencimento(LerData(ALinha, 119, 2, c.Janela));
    // Runs after the date at 119 on purpose of order: when this one is filled in it replaces the
    // due date set above, and when it is zero that date stands.
    if (LerInteiroCnab(TrechoCnab(ALinha, 147, 152), 0) > 0)
        t.SetVencimento(LerData(ALinha, 147, 2, c.Janela));
    if (LerInteiroCnab(TrechoCnab(ALinha, 111, 116), 0) > 0)
        t.SetDataOcorrencia(LerData(ALinha, 111, 2, c.Janela));
    // Zeros mean that no credit date was given, and the title keeps the one it has.
    if (LerInteiroCnab(TrechoCnab(ALinha, 386, 391), 0) != 0)
        t.SetDataCredito(LerData(ALinha, 386, 2, c.Janela));
    // The file has a single received amount, at 254-266, and it serves as the paid amount too.
    t.SetValorPago(t.ValorRecebido());
    t.Liquidacao().SetOrigem(QString());
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, LV &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  46, L::Aparado,    "CodigoCedente", [](C &c, LV &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// Read from the first detail because the return header fields don't include it. It waits in the
// context until LerHeaderRetorno turns it into the cedente's type.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, LV &l) { c.TipoInscricao = int(l.Inteiro); }},
};
// The number is read from ten positions, 63 to 72, without the check digit that the remittance
// places at 73. The late interest has its own function because its setter is given a double,
// unlike the amounts read through the macro.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_TEXTO_RETORNO(174, 175, EspecieDoc),
    { 90,  91, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    {166, 168, L::Inteiro,    "Liquidacao.Banco", [](C &c, LV &l) { T(c).Liquidacao().SetBanco(int(l.Inteiro)); }, -1},
    {169, 172, L::ComoLido,   "Liquidacao.Agencia", [](C &c, LV &l) { T(c).Liquidacao().SetAgencia(l.Texto.toString()); }},
};
// Type 1 is the only detail record handled, and each one starts a new title. LerDetalhe is
// attached here to finish it.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The code was trimmed on reading and is compared as text, so "123" and "0123" count as
    // different. When the cedente is taken from the file there is nothing to compare with, and the
    // check is skipped.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != lCedente.CodigoCedente())
        throw Exception(QStringLiteral("Convênio: %1 do arquivo não correspondem aos dados do Cedente!").arg(c.CodigoCedente));
    // Only 11 marks a natural person; any other value, zero included, makes the cedente a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 11 ? pFisica : pJuridica);
}

// 400 is the line length and 77 the position of the bank number in the header, the same one that
// ConferirBancoRetorno passes on.
constexpr TRetornoCnabBoleto kRetorno{"Fibra retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoFibra::RetornoCnab400() const { return kRetorno; }

void TDOZuBancoFibra::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Position 77 is where the remittance header writes 224 as well. The number expected is the
    // one set in the constructor.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
