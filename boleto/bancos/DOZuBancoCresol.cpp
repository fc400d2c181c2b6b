/*
 * Writes the CNAB 240 remittance of bank 133 and answers the return reader's questions about
 * positions, documents and motives. For a title, GerarRegistroTransacao240 has PrepararTitulo240
 * work the coded values out into FValores240, and the field tables further down then read them
 * through the bank held in the context. The lot's segment count lives in fpQtdRegsLote: the header
 * zeroes it and each title carries it on, so the header has to be generated before the titles.
 */
#include "boleto/bancos/DOZuBancoCresol.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

TDOZuBancoCresol::TDOZuBancoCresol(TDOZuBanco *AOwner) : TDOZuBancoCresolSCRS(AOwner)
{
    // These run after the parent's constructor, which leaves Bradesco's name, 237 and its digit,
    // so what differs has to be set again here. The agency size of 5 is not touched and stays as
    // the parent set it.
    fpNome = QStringLiteral("Cresol");
    fpNumero = 133;
    fpDigito = 3;
    fpCodigosMoraAceitos = QStringLiteral("012");
    // The parent leaves 133 here; now that 133 is the bank's own number, no correspondent remains.
    fpNumeroCorrespondente = 0;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
}

QString TDOZuBancoCresol::DefineCodigoMulta(const TDOZuTitulo &ATitulo)
{
    // A second or third discount alone is enough to bring segment R. Without a fine the code there
    // is "1" and ComMulta holds the percentage back.
    return ATitulo.PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("1");
}

// The start follows the layout the boleto is set to, so a 240 return has to be read with c240 set;
// any other setting answers 71.
int TDOZuBancoCresol::DefinePosicaoNossoNumeroRetorno() { return Boleto().LayoutRemessa() == c240 ? 38 : 71; }

// The beneficiary's CPF in eleven positions, a CNPJ in fourteen.
QString TDOZuBancoCresol::DefinerCnpjCPFRetorno240(const QString &ARetorno)
{
    // mid counts from 0, so the kind is at column 18. A "2" takes columns 19 to 32, anything else
    // 22 to 32: both end at the same column, and a CPF just skips the three positions in front of
    // it.
    return LetrasEDigitos(ARetorno.mid(17, 1) == u"2" ? ARetorno.mid(18, 14) : ARetorno.mid(21, 11));
}

// The reasons carry letters: described by their text codes.
void TDOZuBancoCresol::DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    // Five codes of two characters, starting at 214, 216, 218, 220 and 222; the last one ends at
    // 223.
    for (int lDe = 214; lDe <= 222; lDe += 2) {
        const QString lMotivo = Trecho(ALinha, lDe, lDe + 1);
        if (lMotivo.trimmed().isEmpty() || lMotivo == u"00")
            continue;
        // The code and its text are added together so that both lists keep the same index. The
        // text depends on the title's occurrence, which must already be set when this runs.
        ATitulo.MotivoRejeicaoComando().Add(lMotivo);
        ATitulo.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(ATitulo.OcorrenciaOriginal().Tipo(), lMotivo));
    }
}

QString TDOZuBancoCresol::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The hyphen is for display: PrepararTitulo240 takes it out again before the number goes into
    // segment P.
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// --- CNAB 240

// The base headers under the confederation's name; the bank's own name comes back on every path.
QString TDOZuBancoCresol::GerarRegistroHeader240(int ANumeroRemessa)
{
    // Holds the present name until the method ends. The return expression is evaluated before this
    // object is destroyed, so the base still sees the confederation's name while it builds the
    // headers.
    TRestaurar lNome{fpNome, fpNome};
    fpNome = QStringLiteral("CRESOL CONFEDERAÇÃO");
    // Without this, a second remittance from the same object would go on numbering from the first
    // one's segments.
    fpQtdRegsLote = 0;
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

QString TDOZuBancoCresol::GerarRegistroTrailler240(TStringList &ARemessa)
{
    // Names the root class outright, as the header does, so that no override in a class between
    // the two can answer instead.
    return TDOZuBancoClass::GerarRegistroTrailler240(ARemessa);
}

// The writer leaves the title as it is: the payer's kind and the interest code it derives go to
// the segments only.
void TDOZuBancoCresol::PrepararTitulo240(const TDOZuTitulo &t)
{
    // All eight values are assigned on each complete pass, so nothing of the previous title is
    // left over for the next one.
    TValores240 &v = FValores240;
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaCancelarAbatimento: v.Movimento = QStringLiteral("05"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    // Codes 10 and 11 match what the parent's CodOcorrenciaToTipoRemessa reads back; change them
    // together.
    case toRemessaCancelarInstrucaoProtestoBaixa: v.Movimento = QStringLiteral("10"); break;
    case toRemessaCancelarInstrucaoProtesto: v.Movimento = QStringLiteral("11"); break;
    // An occurrence not listed above goes out as "01", the same as a plain registration.
    default: v.Movimento = QStringLiteral("01"); break;
    }
    const QString &n = t.NossoNumero();
    // An empty number or one of zeros alone goes as it stands, without a digit. Otherwise the
    // digit is joined on: "00000000123" with digit "P" becomes "00000000123P", the twelve
    // positions of columns 46 to 57.
    v.NossoNumero = QString(n).remove(u'0').isEmpty() ? n : QString(MontarCampoNossoNumero(t)).remove(u'-');
    switch (Boleto().Cedente().ResponEmissao()) {
    case tbBancoEmite: v.Emissao = QStringLiteral("1"); break;
    case tbBancoReemite: v.Emissao = QStringLiteral("3"); break;
    case tbBancoNaoReemite: v.Emissao = QStringLiteral("4"); break;
    default: v.Emissao = QStringLiteral("2"); break;
    }
    // Punctuation is dropped before counting, because a CPF written with its dots and hyphen is 14
    // characters long and would pass for a CNPJ. An empty document counts as "1".
    v.Pessoa = LetrasEDigitos(t.Sacado().CNPJCPF()).size() > 11 ? QStringLiteral("2") : QStringLiteral("1");
    // Several texts may share a code: DM and DMI both give "02". The CNAB 400 kinds have a table
    // of their own in the parent's source.
    static constexpr TCodigoTexto<const char *> kEspecies[] = {
        {"01", "CH"}, {"02", "DM"}, {"02", "DMI"}, {"04", "DS"}, {"04", "DSI"}, {"06", "DR"},
        {"07", "LC"}, {"12", "NP"}, {"17", "RC"}, {"19", "ND"}, {"32", "BDP"},
    };
    // Stands unless the loop finds the text; the comparison is exact, so "dm" stays "99".
    v.Especie = QStringLiteral("99");
    for (const TCodigoTexto<const char *> &e : kEspecies)
        if (t.EspecieDoc() == QLatin1StringView(e.Membro))
            v.Especie = QString::fromLatin1(e.Codigo);
    // A code given on the title wins. It is worked out from CodigoMoraJuros when it is empty and
    // there is interest to charge.
    v.CodigoMora = t.CodigoMora();
    if (v.CodigoMora.isEmpty() && t.ValorMoraJuros() > 0) {
        if (t.CodigoMoraJuros() == cjValorDia)
            v.CodigoMora = QStringLiteral("1");
        else if (t.CodigoMoraJuros() == cjTaxaMensal)
            v.CodigoMora = QStringLiteral("2");
        else
            throw Exception(QStringLiteral("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"));
    }
    // The field is one column wide: "12" would go as "1", and a title without interest or code as
    // "0".
    v.CodigoMora = v.CodigoMora.isEmpty() ? QStringLiteral("0") : v.CodigoMora.left(1);
    // This flag and the days below rest on the same test: 5 days give "1" and "5", none gives "3"
    // and "00".
    v.Protesto = t.DiasDeProtesto() > 0 ? QStringLiteral("1") : QStringLiteral("3");
    v.DiasProtesto = t.DiasDeProtesto() > 0 ? QString::number(t.DiasDeProtesto()) : QStringLiteral("00");
}

// P, Q and, for a second or third discount or a fine, R, numbered on from the lot's count.
QString TDOZuBancoCresol::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Has to come before MontarRegistros, since the tables read FValores240 and would otherwise
    // write the previous title's values.
    PrepararTitulo240(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The count goes into the context here and comes back after the records are built. From 0, a
    // title with P, Q and R leaves 3, and the next title's P is the fourth segment. If building
    // throws, fpQtdRegsLote keeps its old value.
    c.SegmentosLote = fpQtdRegsLote;
    // The first discount is not tested, as it has its place in segment P.
    const bool lR = ATitulo.TipoDesconto2() != tdNaoConcederDesconto || ATitulo.TipoDesconto3() != tdNaoConcederDesconto ||
                    ATitulo.PercentualMulta() > 0;
    const QString lTexto =
        lR ? MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c)
           : MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ}, c);
    fpQtdRegsLote = c.SegmentosLote;
    return lTexto;
}

using TContextoFontes = TContextoBoleto;

namespace {

const TDOZuBancoCresol::TValores240 &V(const TContextoBoleto &c)
{
    // The cast is unchecked: these tables may be used only with a context whose bank is a
    // TDOZuBancoCresol.
    return static_cast<const TDOZuBancoCresol &>(c.Banco).Valores240();
}

// Both are needed: a date without an interest amount does not count.
bool ComDataMora(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0 && c.T().DataMoraJuros() > 0; }
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }
bool ComDataDesconto(const TContextoBoleto &c) { return ComDesconto(c) && c.T().DataDesconto() > 0; }
// Goes by the discount's type and not its amount, the same test that decides whether segment R is
// written.
bool ComDesconto2(const TContextoBoleto &c) { return c.T().TipoDesconto2() != tdNaoConcederDesconto; }
bool ComDesconto3(const TContextoBoleto &c) { return c.T().TipoDesconto3() != tdNaoConcederDesconto; }
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }

// These three sources are shared by the opening fields of all three segments.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);

// clang-format off
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_CNAB240("P", kBanco, kSequencia, kMovimento),
    { 18,  22, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 23,  23, Fixo,    "0"},
    { 24,  35, Num,     FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()))},
    { 36,  36, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 37,  37, Brancos},
    { 38,  45, Zeros},
    // The number and its digit, which may be "P".
    { 46,  57, PreenchimentoCnab::R, VALOR(NossoNumero)},
    { 58,  58, Alfa,    FONTE("Carteira", c.T().Carteira())},
    { 59,  60, Fixo,    "00"},
    { 61,  61, Alfa,    VALOR(Emissao)},
    { 62,  62, Alfa,    FONTE("CarteiraEnvio", c.T().CarteiraEnvio() == tceCedente ? QStringLiteral("2") : QStringLiteral("1"))},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 105, Zeros},
    {106, 106, Brancos},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {118, 118, Alfa,    VALOR(CodigoMora)},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComDataMora},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {142, 142, Alfa,    FONTE("TipoDesconto", c.Banco.TipoDescontoToString(c.T().TipoDesconto()))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDataDesconto},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto()), {}, ComDesconto},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 221, Alfa,    VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 224, Fixo,    "0"},
    {225, 227, Brancos},
    {228, 240, Fixo,    "0900000000000"},
};
// From column 18 on, each field starts right after the one before and the last ends at 240;
// widening one means moving its neighbours. The address joins its three parts with a space even
// when one is empty, so a missing number leaves two spaces in a row.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_CNAB240("Q", kBanco, kSequencia, kMovimento),
    { 18,  18, Alfa,    VALOR(Pessoa)},
    { 19,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                    c.T().Sacado().Complemento())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 169, Zeros},
    {170, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// Any one of the two discounts and the fine brings this segment, so the others may be absent; that
// is why their dates and amounts carry conditions of their own.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_CNAB240("R", kBanco, kSequencia, kMovimento),
    { 18,  18, Alfa,    FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2()))},
    { 19,  26, Data("ddmmyyyy"), FONTE("DataDesconto2", TValorCnab::Data(c.T().DataDesconto2())), {}, ComDesconto2},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2()), {}, ComDesconto2},
    { 42,  42, Alfa,    FONTE("TipoDesconto3", c.Banco.TipoDescontoToString(c.T().TipoDesconto3()))},
    { 43,  50, Data("ddmmyyyy"), FONTE("DataDesconto3", TValorCnab::Data(c.T().DataDesconto3())), {}, ComDesconto3},
    { 51,  65, Valor(2), FONTE("ValorDesconto3", c.T().ValorDesconto3()), {}, ComDesconto3},
    { 66,  66, Alfa,    FONTE("CodigoMulta", c.Banco.DefineCodigoMulta(c.T()))},
    { 67,  74, Num,     FONTE("DataMulta", c.Banco.DefineDataMulta(c.T()))},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta())), {}, ComMulta},
    { 90, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
// The three share the lot's counter, which is what makes their numbers run on from P to Q to R.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoCresol::LayoutCnab240() const
{
    // Built on the first call and shared by all objects of the class. That works because the
    // layout holds no title data: values are fetched from the context when a record is written.
    static const TLayoutCnabBoleto lLayout("Cresol CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}
