/*
 * Works out a title's numbers, check digits and barcode free field, and writes its pair of CNAB
 * 400 detail records. GerarRegistroTransacao400 turns the title into ready texts in FValores and
 * then builds each record; the column tables further down read those texts back through V(). The
 * layout starts from the standard one, with blocks of the file header swapped and both details
 * replaced. A return passes a line check and goes on to the inherited reader.
 */
#include "boleto/bancos/DOZuBancoBic.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {
    OCORRENCIAS_BRADESCO_400, {"29", toRetornoOcorrenciasDoSacado},
    // The bank's list has texts for these codes too; the component has their kinds.
    {"40", toRetornoEstornoPagamento}, {"55", toRetornoSustadoJudicial}, {"68", toRetornoAcertoDadosRateioCredito},
    {"69", toRetornoCancelamentoDadosRateio},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "01", toRetornoOutrasOcorrencias};

// The left column goes to columns 148 and 149 of the first detail, the right one is matched with
// the title's EspecieDoc.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"11", "ND"}, {"12", "DS"},
};

}  // namespace

TDOZuBancoBic::TDOZuBancoBic(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // The file's 320 is a fixed text in kBancoHeader and kDetalhe1 and does not follow this
    // number.
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// --- numbers

QString TDOZuBancoBic::NumeroCompleto(const TDOZuTitulo &ATitulo) const
{
    // mid counts from zero, so the modality's first character is dropped. Nothing is padded:
    // modality "123", code "456" and number "000789" give "23456000789", and a shorter part would
    // shorten the whole.
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return lCedente.Modalidade().mid(1, 2) + lCedente.CodigoCedente() + ATitulo.NossoNumero();
}

QString TDOZuBancoBic::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // fpModulo is shared with the file's digit below, so each calculation starts from
    // CalculoPadrao. The limit of 7 has to come after it to stay in force.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(7);
    fpModulo.SetDocumento(ATitulo.Carteira() + NumeroCompleto(ATitulo));
    fpModulo.Calcular();
    // A remainder of 1 would make the digit 11 - 1 = 10, too long for one character, so "P" stands
    // for it.
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

// Unlike the printed digit, this one covers the whole modality and the title's number, without
// portfolio or assignor code, and keeps the standard multipliers.
QString TDOZuBancoBic::CalcularDigitoVerificadorArquivo(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    fpModulo.SetDocumento(Boleto().Cedente().Modalidade() + ATitulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // Remainders 0 and 10 give "1" and 1 gives "0"; from 2 to 9 the digit is 11 - r, so 4 gives
    // "7".
    return r == 0 || r == 10 ? QStringLiteral("1") : r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TDOZuBancoBic::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Carteira() + u'/' + NumeroCompleto(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBic::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // Adds up to 25 characters: agency 4, portfolio 2, complete number 11, account 7 and a closing
    // zero. Portfolio and number go in unpadded, so their lengths must already be right.
    return PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0') + ATitulo.Carteira() + NumeroCompleto(ATitulo) +
           PadLeft(lCedente.Conta().right(7), 7, u'0') + u'0';
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBic::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrencias.Membro(ACodigo); });
}

QString TDOZuBancoBic::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBic::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The text is found by code, not by kind, so kinds that share a code share the text too.
    return ComumCnab400::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)));
}

QString TDOZuBancoBic::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComumCnab400::MotivoRejeicao(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoBic::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComumCnab400::TipoRemessa(ACodOcorrencia);
}

QString TDOZuBancoBic::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return ComumCnab400::CodigoRemessa(ATipoOcorrencia);
}

// --- CNAB 400

void TDOZuBancoBic::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TValores v;
    // When the bank issues and no number is given yet, there is nothing to calculate on and the
    // digit is "0". When the client issues, it is calculated even on an empty number.
    const QString lDigito = Boleto().Cedente().ResponEmissao() != tbCliEmite && ATitulo.NossoNumero().isEmpty()
                                ? QStringLiteral("0")
                                : CalcularDigitoVerificadorArquivo(ATitulo);
    v.NossoNumero = ATitulo.NossoNumero() + lDigito;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    // Portfolio 09 is the only one the bank's file has a code for: another is refused.
    const QString lCarteira = PadLeft(ATitulo.Carteira().trimmed(), 2, u'0');
    v.Carteira = lCarteira == QLatin1StringView("09") ? QStringLiteral("4") : lCarteira;
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc());
    // A protest date counts when it is set and falls after the due date. Its "0700" then replaces
    // the title's own instructions and even the "9999" of movement 31, and the days between the
    // two dates go to columns 392 and 393.
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        v.Instrucoes = QStringLiteral("0700");
        v.Protesto = ComumCnab400::DiasAte(ATitulo.Vencimento(), ATitulo.DataProtesto());
    } else {
        // Without a protest the days stay blank. Movimento must already be filled here, since "31"
        // fixes all four digits; otherwise each instruction takes two, so "5" and an empty one
        // give "0500".
        v.Protesto = QStringLiteral("  ");
        v.Instrucoes = v.Movimento == QLatin1StringView("31")
                           ? QStringLiteral("9999")
                           : PadLeft(ATitulo.Instrucao1().trimmed(), 2, u'0') + PadLeft(ATitulo.Instrucao2().trimmed(), 2, u'0');
    }
    // The guarantor by its document: fourteen digits are a company.
    const QString lAvalista = SoDigitos(ATitulo.Sacado().SacadoAvalista().CNPJCPF());
    v.TipoAvalista = lAvalista.isEmpty() ? QStringLiteral("  ") : lAvalista.size() == 14 ? QStringLiteral("02") : QStringLiteral("01");
    v.Avalista = lAvalista;
    // Stored before any record is built, because the rows read FValores through the bank object
    // and would otherwise write the previous title's values.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    for (const TTipoRegistroCnab lTipo : {TTipoRegistroCnab::Detalhe1, TTipoRegistroCnab::Detalhe2}) {
        // Refreshed for each record, since the sequence is the line count plus one: with just the
        // header in the list, the details become 2 and 3.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(lTipo), c));
    }
}

void TDOZuBancoBic::LerRetorno400(TStringList &ARetorno)
{
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 400);
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

namespace {

using TContextoFontes = TContextoBoleto;

// The cast is not checked at run time, so rows using it belong in layouts of this class or one
// derived from it.
const TDOZuBancoBic::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBic &>(c.Banco).Valores(); }

DEFINIR_FONTE(kTipoCedente, "Cedente.TipoInscricao",
              c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))
DEFINIR_FONTE(kDocumentoCedente, "Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))
DEFINIR_FONTE(kTransmissao, "Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao())
DEFINIR_FONTE(kSequencia, "Sequencial", c.Sequencia)

#define IDENTIFICACAO_BIC(Tipo)                                  \
    {  1,   1, Fixo,    Tipo},                                   \
    {  2,   3, Alfa,    kTipoCedente},                           \
    {  4,  18, Num,     kDocumentoCedente},                      \
    { 19,  28, Num,     kTransmissao},                           \
    { 29,  37, Brancos},                                         \
    { 38,  62, Brancos},                                         \
    { 63,  63, Fixo,    "0"},                                    \
    { 64,  70, Alfa,    VALOR(NossoNumero)},                     \
    { 71, 107, Brancos}

// clang-format off
constexpr TCampoBoleto kTipoHeader[] = {{1, 11, Fixo, "01REMESSA02"}};
constexpr TCampoBoleto kCedenteHeader[] = {
    { 27,  36, Num,     kTransmissao},
    { 37,  43, Brancos},
    { 44,  46, Num,     FONTE("Cedente.Modalidade", c.Cedente().Modalidade())},
};
constexpr TCampoBoleto kBancoHeader[] = {
    { 77,  79, Fixo,    "320"},
    { 80,  94, Alfa,    "BICBANCO"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
};
constexpr TCampoBoleto kRemessaHeader[] = {
    {101, 105, Fixo,    "01600"},
    {106, 108, Fixo,    "BPI"},
    {109, 115, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {116, 394, Brancos},
};
// The number is the column where a block begins and matches the first column of its first row.
// Header columns outside the blocks, such as 12 to 26, stay as in the standard layout.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 1, kTipoHeader},
    {TTipoRegistroCnab::HeaderArquivo, 27, kCedenteHeader},
    {TTipoRegistroCnab::HeaderArquivo, 77, kBancoHeader},
    {TTipoRegistroCnab::HeaderArquivo, 101, kRemessaHeader},
};
// The rows run from 1 to 400 without gap or overlap, so widening a field means moving its
// neighbours. Amounts have two implied decimals: 1234.56 becomes 0000000123456. Column 353 tells
// whether there is a penalty, yet the penalty date, one day after the due date, is filled either
// way.
constexpr TCampoBoleto kDetalhe1[] = {
    IDENTIFICACAO_BIC("1"),
    // One character: a portfolio other than 09 has no code and is refused.
    {108, 108, Alfa,    VALOR(Carteira), ComoGuardado},
    {109, 110, Num,     VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "320"},
    {143, 147, Fixo,    "00900"},
    {148, 149, Alfa,    VALOR(Especie), ComoGuardado},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Num,     VALOR(Instrucoes)},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99"))},
    {221, 235, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {236, 275, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {276, 315, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + c.T().Sacado().Numero())},
    {316, 327, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {328, 335, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {336, 350, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {351, 352, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {353, 353, Alfa,    FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("3"))},
    {354, 359, Data("ddmmyy"), FONTE("DataMulta", TValorCnab::Data(IncDay(c.T().Vencimento())))},
    {360, 372, Num,     FONTE("PercentualMulta", Centavos(c.T().PercentualMulta()))},
    {373, 391, Brancos},
    {392, 393, Alfa,    VALOR(Protesto)},
    {394, 394, Fixo,    "9"},
    {395, 400, Num,     kSequencia},
};
// Columns 2 to 107 come from the same macro as in the first detail, so both records of a title
// carry the same number.
constexpr TCampoBoleto kDetalhe2[] = {
    IDENTIFICACAO_BIC("2"),
    {108, 147, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {148, 149, Alfa,    VALOR(TipoAvalista)},
    {150, 164, Num,     VALOR(Avalista)},
    {165, 204, Brancos},
    {205, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
#undef IDENTIFICACAO_BIC
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe1, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kDetalhe2, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBic::LayoutCnab400() const
{
    // Built on the first call and then shared by all objects of the class, so the tables must hold
    // nothing about a title; that comes through the context.
    static const TLayoutCnabBoleto lLayout("Bic CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}
