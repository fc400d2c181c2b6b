/*
 * Turns a title into this bank's bar code free field, printed number and 400-column remittance
 * lines, and reads the bank's 400-column return back into titles. Each record is a constexpr table
 * of column ranges with a source for its value, so the methods choose records and the tables place
 * the data. What a title's detail needs computed is stored in FValores first, and the table's
 * sources read it from the bank object while the line is built. Line numbers and the trailer's
 * total come from the number of lines already in the remittance, so header, titles and trailer
 * must be added in that order. The 240-column entry points throw.
 */
#include "boleto/bancos/DOZuBancoInter.h"

#include <cmath>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/LayoutPadraoBoleto.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// Gives the record tables the values GerarRegistroTransacao400 stored for the title in hand. The
// cast is unchecked: it holds because these tables belong to this class's own layout, so don't
// share them with another bank's.
const TDOZuBancoInter::TValores &V(const TContextoBoleto &c)
{
    // The reference points into the bank object, so its content changes as soon as the next title
    // is processed.
    return static_cast<const TDOZuBancoInter &>(c.Banco).Valores();
}

// Portfolio 112 is the case where the bank gives the number, eleven digits long. Blanks around the
// text don't count here.
bool Carteira112(const QString &ACarteira) { return ACarteira.trimmed() == QLatin1StringView("112"); }

// Parts joined by single blanks, accents removed, runs of blanks made one, ends trimmed.
QString Endereco(std::initializer_list<QString> APartes)
{
    QStringList l;
    for (const QString &p : APartes)
        l << p;
    // An empty part still adds its blank to the join, which simplified() then removes: "Rua A",
    // "10", "", "Centro" joins with two blanks before "Centro" and leaves as "Rua A 10 Centro".
    return RemoverAcentosCnab(l.join(u' ')).simplified();
}

// Code of the payer's kind of person; whatever is neither pFisica nor pJuridica becomes "99". The
// guarantor's record does not use this and knows just "01" and "02".
QString Pessoa(TDOZuPessoa APessoa)
{
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("99");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Columns 395 to 400 of the records after the header. The header has a fixed 000001 instead, so
// the first record after it must come out as 000002.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

// clang-format off
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Brancos},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Num,     FONTE("Banco.Numero", c.Banco.Numero())},
    { 80,  94, Alfa,    "INTER"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 110, Brancos},
    {111, 117, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {118, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// One title's main record. Interest and fine each have an amount column and a rate column, with a
// code in front saying which one counts: 160 for interest, 66 for the fine. The VALOR columns are
// worked out beforehand by GerarRegistroTransacao400, while the FONTE ones read the context
// directly. Ranges are 1-based and inclusive and must cover 1 to 400 without gaps, so moving one
// column means adjusting its neighbours.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  20, Brancos},
    { 21,  23, Alfa,    FONTE("Carteira", c.T().Carteira().trimmed()), ComoGuardado},
    { 24,  27, Fixo,    "0001"},
    { 28,  37, Num,     FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()) + SoDigitos(c.Cedente().ContaDigito()))},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  65, Brancos},
    { 66,  66, Alfa,    VALOR(CodigoMulta)},
    { 67,  79, Valor(2), FONTE("Multa (valor)", TValorCnab::Real(V(c).ValorMulta))},
    { 80,  83, Num,     VALOR(PercentualMulta)},
    { 84,  89, Alfa,    VALOR(DataMulta)},
    { 90, 100, Num,     VALOR(NossoNumero)},
    {101, 108, Brancos},
    {109, 110, Fixo,    "01"},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 141, Num,     VALOR(DiasAposVencimento)},
    {142, 147, Brancos},
    {148, 149, AlfaDireita, VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Brancos},
    {157, 159, Brancos},
    {160, 160, Alfa,    VALOR(CodigoJuros)},
    {161, 173, Num,     VALOR(ValorJuros)},
    {174, 177, Num,     VALOR(TaxaJuros)},
    {178, 183, Num,     VALOR(DataJuros)},
    {184, 184, Alfa,    VALOR(CodigoDesconto)},
    {185, 197, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {198, 201, Fixo,    "0000"},
    {202, 207, Num,     VALOR(DataDesconto)},
    {208, 220, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {221, 222, Alfa,    FONTE("Sacado.Pessoa", Pessoa(c.T().Sacado().Pessoa()))},
    {223, 236, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {237, 276, Alfa,    FONTE("Sacado.NomeSacado", RemoverAcentosCnab(c.T().Sacado().NomeSacado()))},
    {277, 316, Alfa,    FONTE("Sacado.Endereco",
                              Endereco({c.T().Sacado().Logradouro(), c.T().Sacado().Numero(),
                                        c.T().Sacado().Complemento(), c.T().Sacado().Bairro(),
                                        c.T().Sacado().Cidade(), c.T().Sacado().UF()}))},
    {317, 324, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {325, 394, Alfa,    VALOR(Mensagem)},
    {395, 400, Num,     kSequencia},
};
// Written when the title has a guarantor. It repeats the payer's e-mail in the same columns as
// kEmail400, so a title needs one of the two records and not both. Here a person other than
// pFisica counts as "02".
constexpr TCampoBoleto kEmailAvalista400[] = {
    {  1,   1, Fixo,    "3"},
    {  2,  51, Alfa,    FONTE("Sacado.Email", c.T().Sacado().Email())},
    { 52,  61, Brancos},
    { 62,  63, Alfa,    FONTE("SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().Pessoa() == pFisica
                                                       ? QStringLiteral("01") : QStringLiteral("02"))},
    { 64,  77, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    { 78, 137, AlfaDireita, FONTE("SacadoAvalista.NomeAvalista",
                                  RemoverAcentosCnab(c.T().Sacado().SacadoAvalista().NomeAvalista()))},
    {138, 197, Alfa,    FONTE("SacadoAvalista.Endereco",
                              Endereco({c.T().Sacado().SacadoAvalista().Logradouro(),
                                        c.T().Sacado().SacadoAvalista().Numero(),
                                        c.T().Sacado().SacadoAvalista().Complemento()}))},
    {198, 242, Alfa,    FONTE("SacadoAvalista.Bairro", c.T().Sacado().SacadoAvalista().Bairro())},
    {243, 250, Num,     FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    {251, 280, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    {281, 282, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    {283, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Without a guarantor the record carries the e-mail alone.
constexpr TCampoBoleto kEmail400[] = {
    {  1,   1, Fixo,    "3"},
    {  2,  51, Alfa,    FONTE("Sacado.Email", c.T().Sacado().Email())},
    { 52, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The total is the lines already written less the header, so it counts records and not titles: a
// header, two details and one e-mail record make Linhas 4, the total 3 and the trailer's own
// sequence 5.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2,   7, Num,     FONTE("Registros", c.Linhas - 1)},
    {  8, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// MontarRegistro is given the entry looked up by its record type. Detalhe3 and Detalhe4 are just
// keys to tell two shapes apart: both lines start with "3" in the file. The header takes no
// sequence because its number is a fixed column; the others take the line count plus one.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe3, 400, kEmail400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe4, 400, kEmailAvalista400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// Used from occurrence to code by TipoOcorrenciaToCod. "07" stands here for two occurrences, which
// is harmless in that direction but would make a lookup by code depend on the order of the rows.
// Codes read from a return go through the much shorter kOcorrenciasRetorno instead.
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kCodigos[] = {
    {"02", toRetornoRegistroConfirmado},
    {"45", toRetornoDebitoMensalTarifasProtestos},
    {"03", toRetornoRegistroRecusado},
    {"46", toRetornoDebitoMensalTarifasSustacaoProtestos},
    {"04", toRetornoAlteracaoDadosNovaEntrada},
    {"47", toRetornoBaixaTransferenciaParaDesconto},
    {"05", toRetornoAlteracaoDadosBaixa},
    {"48", toRetornoCustasSustacaoJudicial},
    {"06", toRetornoLiquidado},
    {"51", toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {"07", toRetornoBaixaSimples},
    {"52", toRetornoTarifaMensalBaixasCarteira},
    {"07", toRetornoLiquidadoParcialmente},
    {"53", toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {"08", toRetornoLiquidadoEmCartorio},
    {"54", toRetornoTarifaMensalLiquidacoesCarteira},
    {"10", toRetornoBaixaPorTerSidoLiquidado},
    {"55", toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {"11", toRetornoTituloEmSer},
    {"56", toRetornoCustasIrregularidade},
    {"12", toRetornoAbatimentoConcedido},
    {"57", toRetornoInstrucaoCancelada},
    {"13", toRetornoAbatimentoCancelado},
    {"59", toRetornoBaixaCreditoCCAtravesSispag},
    {"14", toRetornoVencimentoAlterado},
    {"60", toRetornoEntradaRejeitadaCarne},
    {"15", toRetornoBaixaRejeitada},
    {"61", toRetornoTarifaEmissaoAvisoMovimentacaoTitulos},
    {"16", toRetornoInstrucaoRejeitada},
    {"62", toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos},
    {"17", toRetornoAlteracaoDadosRejeitados},
    {"63", toRetornoTituloSustadoJudicialmente},
    {"18", toRetornoCobrancaContratual},
    {"64", toRetornoEntradaConfirmadaRateioCredito},
    {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"65", toRetornoChequePendenteCompensacao},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"69", toRetornoChequeDevolvido},
    {"21", toRetornoRecebimentoInstrucaoNaoProtestar},
    {"71", toRetornoEntradaRegistradaAguardandoAvaliacao},
    {"23", toRetornoEncaminhadoACartorio},
    {"72", toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp},
    {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {"73", toRetornoConfirmacaoEntradaCobrancaSimples},
    {"25", toRetornoAlegacaoDoSacado},
    {"74", toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {"26", toRetornoTarifaAvisoCobranca},
    {"75", toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {"27", toRetornoTarifaExtratoPosicao},
    {"76", toRetornoChequeCompensado},
    {"28", toRetornoTarifaDeRelacaoDasLiquidacoes},
    {"77", toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa},
    {"29", toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {"78", toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa},
    {"30", toRetornoDebitoTarifas},
    {"79", toRetornoNegativacaoExpressaInformacional},
    {"32", toRetornoBaixaPorProtesto},
    {"80", toRetornoConfEntradaNegativacaoExpressaTarifa},
    {"33", toRetornoCustasProtesto},
    {"82", toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {"34", toRetornoCustasSustacao},
    {"83", toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {"35", toRetornoCustasCartorioDistribuidor},
    {"85", toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {"36", toRetornoCustasEdital},
    {"86", toRetornoTarifaEmailCobrancaAtivaEletronica},
    {"37", toRetornoTarifaEmissaoBoletoEnvioDuplicata},
    {"87", toRetornoTarifaSMSCobrancaAtivaEletronica},
    {"38", toRetornoTarifaInstrucao},
    {"88", toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {"39", toRetornoTarifaOcorrencias},
    {"89", toRetornoTarifaMensalEmailCobrancaAtivaEletronica},
    {"40", toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata},
    {"90", toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {"41", toRetornoDebitoMensalTarifasExtradoPosicao},
    {"91", toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa},
    {"42", toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {"92", toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {"43", toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {"93", toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
    {"44", toRetornoDebitoMensalTarifasOutrasOcorrencias},
};
// Instruction codes for CodOcorrenciaToTipoRemessa. "01" is not listed because it is the table's
// default, paired there with toRemessaRegistrar.
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"11", toRemessaProtestoFinsFalimentares},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"30", toRemessaExcluirSacadorAvalista},
    {"31", toRemessaOutrasAlteracoes}, {"34", toRemessaBaixaporPagtoDiretoCedente}, {"35", toRemessaCancelarInstrucao},
    {"37", toRemessaAlterarVencimentoSustarProtesto}, {"38", toRemessaCedenteDiscordaSacado},
    {"47", toRemessaCedenteSolicitaDispensaJuros},
};
// A reason's text depends on the occurrence as well as on the number: 1 is an unknown instruction
// under toRetornoInstrucaoRejeitada, but a postcode without protest service under
// toRetornoRegistroConfirmado.
struct TMotivo {
    TDOZuTipoOcorrencia Tipo;
    // Kept as a number, so leading zeros in a code make no difference to the match.
    int Codigo;
    // UTF-8 bytes, so the text must be decoded with fromUtf8 to keep its accents.
    const char *Texto;
};
// Searched from the top and the first pair that matches wins. The three refusal reasons are
// repeated for toRetornoEntradaRejeitadaCarne because a row serves one occurrence alone.
constexpr TMotivo kMotivos[] = {
    {toRetornoRegistroRecusado, 3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {toRetornoRegistroRecusado, 14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {toRetornoRegistroRecusado, 19, "OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {toRetornoEntradaRejeitadaCarne, 3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {toRetornoEntradaRejeitadaCarne, 14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {toRetornoEntradaRejeitadaCarne, 19, "OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {toRetornoAlegacaoDoSacado, 1339, "NÃO RECEBEU A MERCADORIA"},
    {toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {toRetornoInstrucaoRejeitada, 23, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {toRetornoInstrucaoRejeitada, 26, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
    {toRetornoInstrucaoCancelada, 2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};
// clang-format on

}  // namespace


TDOZuBancoInter::TDOZuBancoInter(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 9;
    fpNome = QStringLiteral("INTER");
    fpNumero = 77;
    // Just the starting value: CalcularTamMaximoNossoNumero overwrites it with 11 or 10 for the
    // portfolio it is asked about.
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("012");
}

QString TDOZuBancoInter::GetLocalPagamento() { return QStringLiteral("Pagavel em qualquer banco até o vencimento."); }

// The layout is built on the first call and kept for the program's life, so callers may hold the
// reference or its address.
const TLayoutCnabBoleto &TDOZuBancoInter::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Inter CNAB 400", 400, kRegistros400);
    return lLayout;
}

// Eleven digits for portfolio 112, ten for the others; the last two arguments play no part. The
// call also changes fpTamanhoMaximoNossoNum, so that field tells the size for the last portfolio
// asked about. Code that needs a title's size should call this with the title's portfolio and use
// the result.
int TDOZuBancoInter::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &, const QString &)
{
    fpTamanhoMaximoNossoNum = ACarteira == QLatin1StringView("112") ? 11 : 10;
    return fpTamanhoMaximoNossoNum;
}

// Modulo 10 over agency, portfolio and padded number, with weights 2, 1, 2, 1 from the right.
// Agency 0001, portfolio 110 and number 123 give 00011100000000123; the products 6, 2, 2, 1, 2 and
// 1 add up to 14, so the digit is 10 - 4 = 6.
QString TDOZuBancoInter::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The number's size is the title's portfolio's, whichever title was handled last.
    const QString lNumero = ATitulo.NossoNumero();
    const int lTamanho = CalcularTamMaximoNossoNumero(ATitulo.Carteira());
    const QString lTexto = Boleto().Cedente().Agencia() + ATitulo.Carteira() + PadLeft(lNumero, lTamanho, u'0');
    int lSoma = 0;
    int lPeso = 2;
    for (qsizetype i = lTexto.size() - 1; i >= 0; --i) {
        const char16_t u = lTexto.at(i).unicode();
        if (u >= u'0' && u <= u'9') {
            const int p = (u - u'0') * lPeso;
            // A product of two digits counts as the sum of its digits: 7 times 2 is 14 and adds 5.
            lSoma += p > 9 ? p / 10 + p % 10 : p;
        }
        // The weight changes for each character, a non-digit included, so such a character adds
        // nothing but still takes up a position.
        lPeso = lPeso == 2 ? 1 : 2;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten, so the result is one
    // digit.
    return QString::number((10 - lSoma % 10) % 10);
}

// A number that is empty, zero, not numeric or too large for 64 bits stops here with an exception,
// before the base class builds the bar code. For portfolio 112 this means the bank's number must
// already be in the title.
QString TDOZuBancoInter::MontarCodigoBarras(const TDOZuTitulo &ATitulo)
{
    bool lNumerico = false;
    if (ATitulo.NossoNumero().toLongLong(&lNumerico) == 0 || !lNumerico)
        throw Exception(QStringLiteral("Banco ") + fpNome + QStringLiteral(" Nosso Número não Informado"));
    return TDOZuBancoClass::MontarCodigoBarras(ATitulo);
}

// Both shapes come to the 25 positions of a bar code's free field, given a four-digit agency and a
// three-digit portfolio. Portfolio 112 has 4 + 3 + 7 + 11; the others have 4 + 3 + 7 + 10 and the
// check digit. The digit is left out for 112 because its eleventh position already fills that
// place.
QString TDOZuBancoInter::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lNumero = ATitulo.NossoNumero();
    QString lCampo = lCedente.Agencia() + ATitulo.Carteira() + PadLeft(lCedente.CodigoCedente(), 7, u'0') +
                     PadLeft(lNumero, CalcularTamMaximoNossoNumero(ATitulo.Carteira()), u'0');
    if (!Carteira112(ATitulo.Carteira()))
        lCampo += CalcularDigitoVerificador(ATitulo);
    return lCampo;
}

QString TDOZuBancoInter::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lNumero = PadLeft(ATitulo.NossoNumero(), CalcularTamMaximoNossoNumero(ATitulo.Carteira()), u'0');
    // For portfolio 112 the eleventh digit of the bank's number is printed as the check digit and
    // nothing is computed: 00123456789 shows as 0012345678-9. The other portfolios have ten
    // digits, so left(10) is the whole number and the digit is worked out.
    const QString lDigito = Carteira112(ATitulo.Carteira()) ? lNumero.mid(10, 1) : CalcularDigitoVerificador(ATitulo);
    return lCedente.Agencia() + lCedente.AgenciaDigito() + u'/' + ATitulo.Carteira() + u'/' + lNumero.left(10) + u'-' +
           lDigito;
}

QString TDOZuBancoInter::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    // The assignor is reached through the title's own boleto, so the title must already belong to
    // one.
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    return lCedente.Agencia() + lCedente.AgenciaDigito() + u'/' + lCedente.Conta();
}

// File number 12 gives CI400_001_0000012.rem. A number of more than seven digits is not cut and
// makes the name longer. The name is also stored in the boleto, replacing what was set there
// before.
QString TDOZuBancoInter::CalcularNomeArquivoRemessa()
{
    TDOZuBoleto &lBoleto = Boleto();
    const QString lNome = QStringLiteral("CI400_001_") + QString::number(lBoleto.NumeroArquivo()).rightJustified(7, u'0') +
                          QStringLiteral(".rem");
    lBoleto.SetNomeArqRemessa(lNome);
    return CaminhoNaPasta(lBoleto.DirArqRemessa(), lNome);
}

// --- occurrence tables

// The occurrences a return reads, with their texts; another code is no occurrence.
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrenciasRetorno[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoBaixaSimples, "07-Baixa Simples"},
};
// A code that is not in the four rows gives toTipoOcorrenciaNenhum; there is no default code for
// the opposite direction.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrenciasRetorno{kOcorrenciasRetorno, nullptr,
                                                                              toTipoOcorrenciaNenhum};

// The number is put back into two digits to match the table's keys: 6 becomes "06" and gives
// toRetornoLiquidado, while 45 gives no occurrence although kCodigos lists it.
TDOZuTipoOcorrencia TDOZuBancoInter::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrenciasRetorno.Membro(ACodigo); });
}

// Takes the code from the long table; an occurrence it does not hold gives "02".
QString TDOZuBancoInter::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> lTabela{kCodigos, "02"};
    return lTabela.Codigo(ATipoOcorrencia);
}

// Goes in two steps, since kCodigos has codes without texts: toRetornoLiquidado gives "06", and
// that code finds "06-Liquidação Normal" among the return's rows. A new occurrence needs its row
// in both tables to get its own text.
QString TDOZuBancoInter::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrenciasRetorno.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoInter::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    for (const TMotivo &m : kMotivos)
        if (m.Tipo == ATipoOcorrencia && m.Codigo == ACodMotivo)
            return QString::fromUtf8(m.Texto);
    const QString lCodigo = QString::number(ACodMotivo);
    // A pair without a row still shows its number, in at least two digits: 5 gives "05 - Outros
    // Motivos".
    return PadLeft(lCodigo, 2, u'0') + QStringLiteral(" - Outros Motivos");
}

// 9 is looked up as "09" and gives toRemessaProtestar; a code without a row counts as a plain
// registration.
TDOZuTipoOcorrencia TDOZuBancoInter::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> lTabela{kRemessa, "01", toRemessaRegistrar};
    return lTabela.Membro(QString::number(ACodOcorrencia).rightJustified(2, u'0'));
}

// --- files

QString TDOZuBancoInter::GerarRegistroHeader240(int)
{
    throw Exception(QStringLiteral("Não permitido para o layout deste banco."));
}

// Reading in 240 columns is refused like writing is, so a wrong layout setting stops with an
// exception instead of giving an empty result.
void TDOZuBancoInter::LerRetorno240(TStringList &)
{
    throw Exception(QStringLiteral("Não permitido para o layout deste banco."));
}

void TDOZuBancoInter::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Header and trailer have no title in their context, so their tables must not use columns that
    // read c.T().
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoInter::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Starts from fresh values for each title, so that a fine, a discount or a date of the one
    // before cannot end up in this line.
    TValores v;
    // 1. interest: a value by day (code 1) or a monthly rate (code 2), in hundredths.
    if (ATitulo.ValorMoraJuros() > 0) {
        // Whatever is not a value by day is sent as a monthly rate.
        v.CodigoJuros = ATitulo.CodigoMoraJuros() == cjValorDia ? QStringLiteral("1") : QStringLiteral("2");
        v.DataJuros = DefineDataMoraJuros(ATitulo, QStringLiteral("ddmmyy"));
        // The same hundredths go to just one of the two columns: 1.50 a day is 150 in columns 161
        // to 173, a rate of 2 is 200 in 174 to 177. The rate has four columns, so 99.99 is the
        // largest that fits.
        const qint64 lJuros = qint64(Round(ATitulo.ValorMoraJuros() * 100));
        (v.CodigoJuros == QLatin1StringView("1") ? v.ValorJuros : v.TaxaJuros) = lJuros;
    } else {
        v.CodigoJuros = QStringLiteral("0");
    }
    // 2. discount
    switch (ATitulo.TipoDesconto()) {
    case tdValorFixoAteDataInformada: v.CodigoDesconto = QStringLiteral("1"); break;
    case tdValorAntecipacaoDiaCorrido: v.CodigoDesconto = QStringLiteral("2"); break;
    case tdValorAntecipacaoDiaUtil: v.CodigoDesconto = QStringLiteral("3"); break;
    case tdPercentualAteDataInformada: v.CodigoDesconto = QStringLiteral("4"); break;
    case tdPercentualSobreValorNominalDiaCorrido: v.CodigoDesconto = QStringLiteral("5"); break;
    case tdPercentualSobreValorNominalDiaUtil: v.CodigoDesconto = QStringLiteral("6"); break;
    default: v.CodigoDesconto = QStringLiteral("0"); break;
    }
    // The discount's date is filled in only beside a positive amount, whatever type was chosen
    // above.
    if (ATitulo.ValorDesconto() > Currency())
        v.DataDesconto = DataOuZeros(ATitulo.DataDesconto(), "ddmmyy");
    // 3. days to pay after the due date: only 30 and 60 are the bank's; the difference is
    // kept in one byte, as the bank's own field.
    if (ATitulo.DataLimitePagto() >= ATitulo.Vencimento()) {
        // A limit 30 days after the due date gives 30, and one of 45 days gives 0. The mask acts
        // before the test, so 286 days become 30 as well. A limit earlier than the due date does
        // not get here.
        const int lDias = int(qint64(Round(ATitulo.DataLimitePagto() - ATitulo.Vencimento())) & 0xFF);
        v.DiasAposVencimento = (lDias == 30 || lDias == 60) ? lDias : 0;
    }
    // 4. and 5.
    v.Especie = ATitulo.EspecieDoc() == QLatin1StringView("DM") ? QStringLiteral("01") : ATitulo.EspecieDoc();
    // Line breaks become blanks before the cut, because a break inside the text would split the
    // record; 70 is the width of columns 325 to 394.
    v.Mensagem = QString(ATitulo.Mensagem().Text()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).left(70);
    // 6. the bank numbers portfolio 112: eleven zeros go to the line, the title keeps its number.
    v.NossoNumero = Carteira112(ATitulo.Carteira()) ? QString(11, u'0')
                                                    : ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo);
    // 7. fine: an amount when fixed, else a rate in hundredths.
    v.CodigoMulta = ATitulo.PercentualMulta() > 0 ? (ATitulo.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2"))
                                                  : QStringLiteral("0");
    // PercentualMulta holds money or a rate depending on MultaValorFixo. A fixed 5.00 goes as an
    // amount to columns 67 to 79; a rate of 2.5 becomes 250 for columns 80 to 83.
    if (ATitulo.MultaValorFixo())
        v.ValorMulta = ATitulo.PercentualMulta();
    else
        v.PercentualMulta = qint64(Round(ATitulo.PercentualMulta() * 100));
    // The date needs both a date and a fine in the title; without either one the column gets six
    // zeros.
    v.DataMulta = ATitulo.DataMulta() > 0 && ATitulo.PercentualMulta() > 0
                      ? FormatDateTime(QStringLiteral("ddmmyy"), ATitulo.DataMulta())
                      : QStringLiteral("000000");
    // Must come before the first MontarRegistro below, because the detail's columns read these
    // values from the bank object and would otherwise show the previous title's.
    FValores = std::move(v);

    TContextoBoleto c(*this, &ATitulo);
    const auto lAcrescentar = [&](TTipoRegistroCnab ATipo) {
        // The count is taken again before each record, so a title's second line gets the number
        // after its first. Taken once, both lines would have the same sequence.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(ATipo), c));
    };
    lAcrescentar(TTipoRegistroCnab::Detalhe1);
    // The guarantor's document decides, not the name, and its record comes first in the choice
    // since it also carries the e-mail. A title with neither document nor e-mail writes just its
    // main record.
    if (!ATitulo.Sacado().SacadoAvalista().CNPJCPF().isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe4);
    else if (!ATitulo.Sacado().Email().isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe3);
}

// To be called after the last title: both the total and the sequence come from the lines present
// at this moment.
void TDOZuBancoInter::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

namespace {

// The pointer is not checked, so this is for detail columns, where a title is in hand; the
// header's columns use the context alone.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }
using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 47,  76, L::Aparado,    "NomeCedente", [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// Rows are not in column order. The reasons at 241 test the occurrence type that columns 90 to 91
// set, so that row has to stay ahead of them. Agency and account go to the context rather than the
// title, for LerDetalheRetorno400 to use.
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    { 24,  27, L::ComoLido,   "Agencia",         [](C &c, Lido &l) { c.Agencia = l.Texto.toString(); }},
    { 28,  37, L::ComoLido,   "Conta",           [](C &c, Lido &l) { c.Conta = l.Texto.toString(); }},
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(98, 107, NumeroDocumento),
    CNAB_TEXTO_RETORNO(87, 89, Carteira),
    { 90,  91, L::Inteiro,    "OcorrenciaOriginal", [](C &c, Lido &l) {
        // A code outside kOcorrenciasRetorno leaves the title with toTipoOcorrenciaNenhum.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    // A refused registration gives its reasons as text.
    {241, 380, L::ComoLido,   "DescricaoMotivoRejeicaoComando", [](C &c, Lido &l) {
        if (T(c).OcorrenciaOriginal().Tipo() == toRetornoRegistroRecusado)
            T(c).DescricaoMotivoRejeicaoComando().Add(l.Texto.toString()); }},
    CNAB_DATA_RETORNO(92, 97, DataDDMMYY, DataOcorrencia),
    {119, 124, L::DataDDMMYY, "Vencimento",      [](C &c, Lido &l) {
        // Columns of zeros mean no date was sent, so the title's due date is left as it was.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(125, 137, ValorDocumento),
    CNAB_VALOR_RETORNO(160, 172, ValorRecebido),
    {182, 221, L::ComoLido,   "Sacado.NomeSacado", [](C &c, Lido &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    {227, 240, L::Aparado,    "Sacado.CNPJCPF",  [](C &c, Lido &l) { T(c).Sacado().SetCNPJCPF(l.Texto.toString()); }},
    {173, 178, L::DataDDMMYY, "DataCredito",     [](C &c, Lido &l) {
        // Zeros here mean no credit date, and none is set.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
};
// clang-format on

void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Runs on what the columns have already given: the title's portfolio and the context's agency
    // and account must be read before this.
    TDOZuTitulo &t = T(c);
    // The file gives no header account: each detail carries the assignor's.
    if (c.Boleto.LeCedenteRetorno()) {
        // Done again for each detail, so with several accounts in one file the boleto ends up with
        // the last one's. The name comes from the file's header.
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetConta(c.Conta);
    }
    // The columns read above hold no document kind, so a returned title is set to "DM".
    t.SetEspecieDoc(QStringLiteral("DM"));
    // Portfolio 112 is numbered by the bank with eleven digits.
    const bool lOnze = c.Boleto.LerNossoNumeroCompleto() || t.Carteira() == QLatin1StringView("112");
    // Columns 71 to 81 give eleven digits and 71 to 80 give ten, the same sizes
    // CalcularTamMaximoNossoNumero uses. A caller may ask for all eleven columns in the other
    // portfolios too.
    t.SetNossoNumero(TrechoCnab(ALinha, 71, lOnze ? 81 : 80).toString());
}

}  // namespace

// Lines are told apart by their record type and just "1" has an entry, read by the columns first
// and LerDetalheRetorno400 for the rest. Both tables are static, so the reference stays valid
// after the call.
const TRetornoCnabBoleto &TDOZuBancoInter::RetornoCnab400() const
{
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400, &LerDetalheRetorno400},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Inter retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros};
    return lRetorno;
}

// Offers the 400-column return alone, in line with LerRetorno240 refusing the other size.
QList<const TRetornoCnabBoleto *> TDOZuBancoInter::RetornosDoBanco() const { return {&RetornoCnab400()}; }
