// Banco Votorantim: digit, barcode and printed fields, the code tables, the CNAB 400 remittance
// and its return, as field tables.
#include "boleto/bancos/DOZuBancoVotorantim.h"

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
// Return codes read; 18 and 24 read as one kind.
constexpr TOcorrencia kCodigos[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado},
    {"07", toRetornoLiquidadoParcialmente}, {"08", toRetornoLiquidadoEmCartorio}, {"09", toRetornoBaixaAutomatica},
    {"12", toRetornoAbatimentoConcedido}, {"14", toRetornoVencimentoAlterado}, {"16", toRetornoInstrucaoRejeitada},
    {"18", toRetornoConfAlteracaoDiasBaixaAutomatica}, {"24", toRetornoConfAlteracaoDiasBaixaAutomatica},
    {"19", toRetornoConfInstrucaoProtesto}, {"20", toRetornoConfInstrucaoSustacaoProtesto},
    {"21", toRetornoConfInstrucaoNaoProtestar}, {"22", toRetornoConfInstrucaoNaoBaixarAutomaticamente},
    {"23", toRetornoEncaminhadoACartorio}, {"25", toRetornoConfirmacaoCancelamentoBaixaAutomatica},
    {"26", toRetornoConfirmacaoAlteracaoValorNominal}, {"27", toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {"28", toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
    {"29", toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo}, {"32", toRetornoBaixaPorProtesto},
    {"33", toRetornoConfirmacaoProtesto}, {"34", toRetornoConfirmacaoSustacao},
    {"35", toRetornoProtestoSustadoJudicialmente}, {"47", toRetornoTransferenciaCarteira},
    {"48", toRetornoAlteracaoPercentualMinimoMaximo}, {"49", toRetornoAlteracaoPercentualMinimo},
    {"50", toRetornoAlteracaoPercentualMaximo}, {"51", toRetornoAlteracaoQuantidadeParcela},
};
// Serves both directions: CodOcorrenciaToTipo looks up the kind by code, TipoOcorrenciaToCod the
// code by kind. As 18 and 24 share one kind, this list alone can't give a definite way back, so
// the small list below is asked first.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaCodigos{kCodigos, "02", toRetornoOutrasOcorrencias};
// Kind back to code: as read, but the days-to-write-off kinds swap 18 and 24.
constexpr TOcorrencia kCodigosDoTipo[] = {
    {"24", toRetornoConfAlteracaoDiasBaixaAutomatica}, {"18", toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica},
};
// The number in the middle is the key TipoOcorrenciaToDescricao compares; the code text before it
// is not looked at there. A new return code needs its row both here and in kCodigos, with the
// number equal to the code.
constexpr TCodigoTexto<int> kDescricoes[] = {
    {"02", 2, "02-ENTRADA CONFIRMADA"}, {"03", 3, "03-ENTRADA REJEITADA"}, {"06", 6, "06-LIQUIDAÇÃO NORMAL"},
    {"07", 7, "07-LIQUIDAÇÃO PARCIAL"}, {"08", 8, "08-LIQUIDAÇÃO EM CARTÓRIO"}, {"09", 9, "09-BAIXA SIMPLES"},
    {"12", 12, "12-ABATIMENTO CONCEDIDO"}, {"14", 14, "14-VENCIMENTO ALTERADO"}, {"16", 16, "16-INSTRUÇÕES REJEITADAS"},
    {"18", 18, "18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {"19", 19, "19-CONFIRMAÇÃO DA INSTRUÇÃO DE PROTESTO"},
    {"20", 20, "20-CONFIRMAÇÃO DA INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO"},
    {"21", 21, "21-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO PROTESTAR"},
    {"22", 22, "22-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO BAIXAR AUTOMATICAMENTE"},
    {"23", 23, "23-PROTESTO ENVIADO A CARTÓRIO"},
    {"24", 24, "24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {"25", 25, "25-CONFIRMAÇÃO DE CANCELAMENTO DE BAIXA AUTOMATICA"},
    {"26", 26, "26-CONFIRMAÇÃO DE ALTERAÇÃO DO VALOR NOMINAL"},
    {"27", 27, "27-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MINIMO"},
    {"28", 28, "28-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MAXIMO"},
    {"29", 29, "29-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MÍNIMO E MAXIMO"},
    {"32", 32, "32-BAIXA POR TER SIDO PROTESTADO"}, {"33", 33, "33-CONFIRMAÇÃO DE PROTESTO"},
    {"34", 34, "34-CONFIRMAÇÃO DE SUSTAÇÃO"}, {"35", 35, "35-PROTESTO SUSTADO JUDICIALMENTE"},
    {"47", 47, "47-TRANSFERÊNCIA DE CARTEIRA"}, {"48", 48, "48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO"},
    {"49", 49, "49-ALTERAÇÃO DE PERCENTUAL MÍNIMO"}, {"50", 50, "50-ALTERAÇÃO DE PERCENTUAL MÁXIMO"},
    {"51", 51, "51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
};
// Reads remittance codes back into kinds, so several codes may share a kind: 06 and 08 both give a
// change of due date, 09 and 18 both a cancelled instruction. It is not the inverse of
// kMovimentos, which keeps 06, 08, 09 and 18 for four different kinds.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"06", toRemessaAlterarVencimento},
    {"08", toRemessaAlterarVencimento}, {"07", toRemessaAlterarExclusivoCliente},
    {"09", toRemessaCancelarInstrucaoProtestoBaixa}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"10", toRemessaNaoProtestar}, {"11", toRemessaAlterarNumeroDiasBaixa}, {"12", toRemessaAlterarValorMinimo},
    {"13", toRemessaAlterarValorMaximo}, {"14", toRemessaAlterarValorMinimoMaximo},
    {"15", toRemessaAlteracaoQuantidadeParcela}, {"36", toRemessaProtestarUrgente}, {"48", toRemessaRegistrarDireta},
};
// Code 01 has no row in kRemessa; plain registration is known only through the pair given here.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};
// The writing direction: kind of the title to the code in positions 76-77. Each kind stands here
// once, so its code is definite. Some codes pair with other kinds than in kRemessa, for example 11
// and 12, so a change in one table must not be copied blindly to the other.
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"08", toRemessaAlterarVencimento},
    {"18", toRemessaSustarProtesto}, {"10", toRemessaNaoProtestar}, {"11", toRemessaAlterarNumeroDiasProtesto},
    {"36", toRemessaProtestarUrgente}, {"48", toRemessaRegistrarDireta}, {"15", toRemessaAlteracaoQuantidadeParcela},
    {"07", toRemessaAlteracaoValorNominal}, {"09", toRemessaNaoBaixarAutomaticamente},
    {"12", toRemessaAlteracaoPercentualParaMinimo}, {"13", toRemessaAlteracaoPercentualParaMaximo},
    {"14", toRemessaAlteracaoPercentualParaMinimoMaximo}, {"06", toRemessaProrrogarVencimento},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaMovimentos{kMovimentos, "01", toRemessaRegistrar};

// The reasons the bank's manual words here; the other codes of its lists answer the default.
struct TMotivo {
    // Part of the key, since the reason numbers belong to separate lists: the same number under
    // the other kind is a different reason.
    TDOZuTipoOcorrencia Tipo;
    // Held as a number, so the "04" of a return line matches 4 although the text shows "004".
    int Codigo;
    const char *Texto;
};
// Searched from top to bottom on kind and number together. Reason 36 gives its text for a rejected
// instruction, while 36 for a refused registration has no row and goes to OutrosMotivos. The texts
// hold accents and are read as UTF-8.
constexpr TMotivo kMotivos[] = {
    {toRetornoInstrucaoRejeitada, 36, "036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
    {toRetornoInstrucaoRejeitada, 39, "039-ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {toRetornoInstrucaoRejeitada, 46, "046-SUSTAR PROTESTO: SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {toRetornoInstrucaoRejeitada, 52, "052-QUANTIDADE DE PARCELAS INVÁLIDA: QUANTIDADE DE PARCELAS INVÁLIDA"},
    {toRetornoRegistroRecusado, 4, "004-CARTEIRA INVÁLIDA"},
    {toRetornoRegistroRecusado, 5, "005-CEP NÃO NUMÉRICO OU INVALIDO"},
    {toRetornoRegistroRecusado, 23, "023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
    {toRetornoRegistroRecusado, 29, "029-SEU NUMERO EM BRANCO"},
    {toRetornoRegistroRecusado, 53, "053-ARQUIVO EXCEDEU A QUANTIDADE DE LINHAS PERMITIDAS"},
};
// clang-format on

const TDOZuBancoVotorantim::TValores &V(const TContextoBoleto &c)
{
    // The cast is not checked at run time: the context must have been built with a bank of this
    // class, as GerarRegistroTransacao400 does by passing *this.
    return static_cast<const TDOZuBancoVotorantim &>(c.Banco).Valores();
}

// The last nine characters, filled with zeros on the left: "12345" becomes "000012345" and
// "1234567890" becomes "234567890". The printed number and the barcode share it, so they show the
// same digits; positions 63-72 of the remittance take the number without this cut.
QString Bloco9(const TDOZuTitulo &t) { return PadLeft(t.NossoNumero().right(9), 9, u'0'); }

}  // namespace

// The sizes set here go with the field tables below: five positions for the branch (110-114),
// three for the portfolio (73-75) and ten for the bank's number (63-72). Changing one side means
// checking the other.
TDOZuBancoVotorantim::TDOZuBancoVotorantim(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 6;
    fpNome = QStringLiteral("Banco Votorantim");
    // ConferirBancoRetorno compares this number with the return header. The remittance does not
    // use it: the "655" in kHeader and kDetalhe is fixed text.
    fpNumero = 655;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 3;
    fpTamanhoMaximoNossoNum = 10;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

// --- numbers

QString TDOZuBancoVotorantim::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The calculator is a member kept between calls, so its standard settings are restored before
    // the document is given; ModuloFinal has the result only after Calcular.
    fpModulo.CalculoPadrao();
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // Keeps the digit to one character: 11 - r would give 11 for remainder 0 and 10 for remainder
    // 1, so these answer "1" and "0". Any other remainder is subtracted: 4 gives "7", 10 gives
    // "1".
    return r == 0 ? QStringLiteral("1") : r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TDOZuBancoVotorantim::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return Bloco9(ATitulo); }

QString TDOZuBancoVotorantim::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Cut from the right first, then filled with zeros, so both parts have a fixed width. Branch
    // "1234", account "567890" and digit "1" print as "01234 / 005678901"; an empty account digit
    // prints as 0.
    return PadLeft(c.Agencia().right(5), 5, u'0') + QStringLiteral(" / ") + PadLeft(c.Conta().right(8), 8, u'0') +
           PadLeft(c.ContaDigito(), 1, u'0');
}

QString TDOZuBancoVotorantim::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // Ten, three, ten and two positions make the 25 of the barcode's free field. Bloco9 has nine
    // characters, so the third part starts with an added zero: agreement 123456 and number 12345
    // give "0000123456", "500", "0000012345", "00". The agreement is not cut here, so it must fit
    // in ten positions.
    return PadLeft(Boleto().Cedente().Convenio(), 10, u'0') + QStringLiteral("500") + PadLeft(Bloco9(ATitulo), 10, u'0') +
           QStringLiteral("00");
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoVotorantim::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is keyed by two-character text, so the number gets its leading zero before the
    // search: 6 is looked up as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaCodigos.Membro(c); });
}

QString TDOZuBancoVotorantim::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Must come before the general table, which would find the shared kind under 18 first. A title
    // read with code 18 therefore goes back as "24".
    for (const TOcorrencia &l : kCodigosDoTipo)
        if (l.Membro == ATipoOcorrencia)
            return QString::fromLatin1(l.Codigo);
    return kTabelaCodigos.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoVotorantim::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes through the code, so the choice made in TipoOcorrenciaToCod also decides the text: a
    // title returned with 18 is described by the text of 24. The row for 18 serves the other
    // days-to-write-off kind.
    const int n = Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia));
    for (const TCodigoTexto<int> &l : kDescricoes)
        if (l.Membro == n)
            return QString::fromUtf8(l.Texto);
    // Reached when the code has no text; each code in kCodigos has one in kDescricoes, and both
    // lists must grow together to keep it so.
    return QString();
}

QString TDOZuBancoVotorantim::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Only these two kinds carry reasons, the same two (codes 16 and 03) for which LerDetalhe
    // reads them. Any other kind answers an empty string, whatever the number.
    if (ATipoOcorrencia != toRetornoInstrucaoRejeitada && ATipoOcorrencia != toRetornoRegistroRecusado)
        return QString();
    for (const TMotivo &m : kMotivos)
        if (m.Tipo == ATipoOcorrencia && m.Codigo == ACodMotivo)
            return QString::fromUtf8(m.Texto);
    return ComumCnab400::OutrosMotivos(ACodMotivo, 3);
}

TDOZuTipoOcorrencia TDOZuBancoVotorantim::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Uses the reading table, not kTabelaMovimentos: here 06 and 08 both come back as a changed
    // due date.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

// --- files

void TDOZuBancoVotorantim::RecusarCnab240() const { throw Exception(QStringLiteral("CNAB 240 não implementado.")); }
// No value is returned because RecusarCnab240 throws each time; the caller gets an exception, not
// an empty record.
QString TDOZuBancoVotorantim::GerarRegistroHeader240(int) { RecusarCnab240(); }
QString TDOZuBancoVotorantim::GerarRegistroTransacao240(const TDOZuTitulo &) { RecusarCnab240(); }
QString TDOZuBancoVotorantim::GerarRegistroTrailler240(TStringList &) { RecusarCnab240(); }
// Throws before the list is touched, so no title is read or changed.
void TDOZuBancoVotorantim::LerRetorno240(TStringList &) { RecusarCnab240(); }

using TContextoFontes = TContextoBoleto;

namespace {

// Shared by the detail and the trailer, which both carry the line number in 395-400; the header
// has a fixed 000001 instead.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// The due date goes into the detail twice, at 88-93 and at 369-374. One source keeps the two
// equal.
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Brancos},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "655"},
    { 80,  99, Alfa,    "BANCO VOTORANTIM S/A"},
    {100, 105, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {106, 389, Brancos},
    {390, 391, Fixo,    "CL"},
    {392, 394, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {395, 400, Fixo,    "000001"},
};
// Positions count from 1, include both ends and cover 1 to 400 without a gap, so a resized field
// moves its neighbours too. Movimento and Especie come from FValores and must be set before the
// record is built. The document number goes out twice: as text of up to 25 characters at 38-62 and
// as a number at 78-87. A title without a discount date sends zeros there.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01")
                                                                                         : QStringLiteral("02"))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  19, Fixo,    "00"},
    { 20,  29, Num,     FONTE("Cedente.Convenio", c.Cedente().Convenio())},
    { 30,  37, Brancos},
    { 38,  62, AlfaDireita, FONTE("NumeroDocumento", c.T().NumeroDocumento().left(25))},
    { 63,  72, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 73,  75, Num,     FONTE("Carteira", c.T().Carteira())},
    { 76,  77, Alfa,    VALOR(Movimento)},
    { 78,  87, Num,     FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 88,  93, Data("ddmmyy"), kVencimento},
    { 94, 106, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {107, 109, Fixo,    "655"},
    {110, 114, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia().right(5))},
    {115, 116, Alfa,    VALOR(Especie)},
    {117, 117, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {118, 123, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {124, 125, Num,     FONTE("Instrucao1", c.T().Instrucao1().trimmed())},
    {126, 127, Num,     FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {128, 137, Brancos},
    {138, 150, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {151, 156, Num,     FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {157, 169, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {170, 182, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {183, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 197, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica     ? QStringLiteral("01")
                                               : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")
                                                                                      : QStringLiteral("03"))},
    {198, 211, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {212, 251, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {252, 288, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro().trimmed() + u' ' + c.T().Sacado().Numero().trimmed())},
    {289, 291, Brancos},
    {292, 303, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    // The CEP as typed ("01310-100") would lose its last digit in eight positions.
    {304, 311, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {312, 326, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {327, 328, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {329, 368, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {369, 374, Data("ddmmyy"), kVencimento},
    {375, 376, Num,     FONTE("DiasDeProtesto", c.T().DiasDeProtesto())},
    {377, 377, Fixo,    "0"},
    {378, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Carries no totals or title count, only its type and its line number.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header needs no sequence because its 000001 is fixed text. The other two take the lines
// already written plus one, which is why GerarRegistroTransacao400 fills Linhas.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoVotorantim::LayoutCnab400() const
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and all objects of this class share it.
    static const TLayoutCnabBoleto lLayout("Votorantim CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

void TDOZuBancoVotorantim::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Movimento and Especie are worked out before MontarRegistro, which reads them through the
    // context's bank. They are overwritten for each title, so one bank object can build only one
    // record at a time.
    FValores.Movimento = kTabelaMovimentos.Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    // Only "DS" and "CC" have codes of their own; any other kind of document, an empty one
    // included, goes out as 01. LerDetalhe turns the codes back, so such a title returns as "DM".
    FValores.Especie = lEspecie == u"DS" ? QStringLiteral("08") : lEspecie == u"CC" ? QStringLiteral("31") : QStringLiteral("01");
    TContextoBoleto c(*this, &ATitulo);
    // Counted before this record is added: with only the header in the list, Linhas is 1 and the
    // detail gets sequence 000002.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

// --- return

namespace {

// Dereferences without a check, so it is only for code that runs once the context has a title,
// such as the detail fields and LerDetalhe.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Handles what a single field entry can't: repeated reasons, the document kind and dates that may
// be zero. The fields of kDetalheRetorno must have been applied already, because the reason texts
// depend on the occurrence kind set there.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    const int lCodigo = Inteiro(TrechoCnab(ALinha, 101, 102));
    // Four reasons of two digits, at 367, 369, 371 and 373. An unused "00" is skipped without
    // ending the loop, so a reason after a gap is still taken. For other codes these positions are
    // not read as reasons.
    if (lCodigo == 3 || lCodigo == 16)
        for (int lDe = 367; lDe <= 373; lDe += 2) {
            const QString lMotivo = Trecho(ALinha, lDe, lDe + 1);
            if (lMotivo == u"00")
                continue;
            // The code and its text are added in pairs, so the same index in both lists means the
            // same reason. "36" on a rejected instruction adds the text that starts with "036".
            t.MotivoRejeicaoComando().Add(lMotivo);
            t.DescricaoMotivoRejeicaoComando().Add(
                c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), Inteiro(lMotivo)));
        }
    const QString lEspecie = Trecho(ALinha, 174, 175);
    switch (Inteiro(lEspecie)) {
    case 1: t.SetEspecieDoc(QStringLiteral("DM")); break;
    case 8: t.SetEspecieDoc(QStringLiteral("DS")); break;
    case 31: t.SetEspecieDoc(QStringLiteral("CC")); break;
    // A code the remittance does not write is kept as the two characters read, so the title still
    // shows what the bank sent.
    default: t.SetEspecieDoc(lEspecie); break;
    }
    // A day of "00" marks a date left unfilled: the title keeps the due date it had, and zeros are
    // not parsed as a date. The credit date below follows the same rule.
    if (Trecho(ALinha, 147, 148) != u"00")
        t.SetVencimento(LerData(ALinha, 147, 2, c.Janela));
    if (Trecho(ALinha, 296, 297) != u"00")
        t.SetDataCredito(LerData(ALinha, 296, 2, c.Janela));
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 27,  36, L::Aparado,    "CodigoCedente", [](C &c, LV &l) { c.CodigoCedente = l.Texto.toString(); }},
    {100, 105, L::DataDDMMYY, "DataArquivo",   [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {395, 400, L::Inteiro,    "NumeroArquivo", [](C &c, LV &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// Taken from the first detail line, since the header has no CNPJ/CPF. The values wait in the
// context until LerHeaderRetorno passes them to the beneficiary.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, LV &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, LV &l) { c.Documento = l.Texto.toString(); }},
};
// The document kind, due date, credit date and reasons are missing here on purpose of form: they
// need a condition or a loop and are read by LerDetalhe.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    {101, 102, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        // Stores the kind, not the code: "16" becomes toRetornoInstrucaoRejeitada. LerDetalhe uses
        // this kind to choose the reason texts.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(99, 100, Carteira),
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorPago),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
};
// Only lines of type 1 make a title, a new one for each line; the trailer has no row.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // Checked first because the beneficiary's document stands on the second line; a file with a
    // header alone has none to offer.
    if (c.Linhas->Count() < 2)
        throw EDOZuBoleto(c.Boleto.NomeArqRetorno() +
                          QStringLiteral(": o retorno tem só o header; falta a linha com o CNPJ/CPF do beneficiário."));
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The header holds the code in ten positions, so the registered one is filled with zeros
    // before comparing: "12345" must match "0000012345". The check is left out when the
    // beneficiary is to be taken from the file, as a different code is then expected.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != PadLeft(lCedente.CodigoCedente(), 10, u'0'))
        throw Exception(QStringLiteral("Código do Cedente do arquivo inválido ") + c.CodigoCedente);
    // Set even when the beneficiary is not taken from the file. Only 1 means a person; every other
    // value, zero included, counts as a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno()) {
        try {
            lCedente.SetCNPJCPF(c.Documento);
        } catch (const Exception &) {
            // A number the beneficiary refuses is left out; the titles are still read.
        }
    }
}

// Joins the pieces of the return: 400 characters a line, the bank's number at position 77, the
// detail chosen by record type, then the header fields, the records, the first-detail fields and
// the check that uses both.
constexpr TRetornoCnabBoleto kRetorno{"Votorantim retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoVotorantim::RetornoCnab400() const { return kRetorno; }

void TDOZuBancoVotorantim::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Position 77 must agree with the one given in kRetorno. The file name and the bank's name are
    // passed along with the expected number, 655.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
