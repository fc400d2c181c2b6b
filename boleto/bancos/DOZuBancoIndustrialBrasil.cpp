// Banco Industrial do Brasil: digit, barcode and printed fields, the reason texts, the CNAB 400
// remittance (detail, guarantor, invoices) and its return, as field tables.
#include "boleto/bancos/DOZuBancoIndustrialBrasil.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/bancos/DOZuBancoOriginal.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The reasons the bank's manual words here; the other codes of its lists answer the default.
struct TMotivo {
    // A row is found by kind and code together, so one code may carry a different text under each
    // kind, as "AY" does.
    TDOZuTipoOcorrencia Tipo;
    // Kept as text because the bank mixes digits and letters. Numeric codes are written with two
    // digits, the form CodMotivoRejeicaoToDescricao looks for.
    const char *Codigo;
    const char *Texto;
};
constexpr TMotivo kMotivos[] = {
    {toRetornoBaixaRejeitada, "05", "05 - Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoInstrucaoRejeitada, "AY", "AY - Título deve estar em aberto e vencido para acatar protesto"},
    {toRetornoRegistroRecusado, "AY", "AY - Título em Aberto e Vencido para acatar protestol"},
    {toRetornoRegistroRecusado, "23", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
};
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CHQ"}, {"04", "LC"}, {"05", "RC"}, {"08", "AS"}, {"12", "DS"}, {"31", "CC"},
    {"99", "OUT"},
};
// The codes match those of the remittance table, but 03 is read as CH while it is sent for CHQ. A
// code added to one table usually belongs in the other.
constexpr TCodigoTexto<const char *> kEspeciesRetorno[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RC"}, {"08", "AS"}, {"12", "DS"}, {"31", "CC"},
    {"99", "OUT"},
};
constexpr TEspeciesDocCnab kTabelaEspeciesRetorno{kEspeciesRetorno};

// Unchecked cast: the tables that use it must be rendered with a context built on this bank, as
// GerarRegistroTransacao400 does with *this.
const TDOZuBancoIndustrialBrasil &Industrial(const TContextoBoleto &c) { return static_cast<const TDOZuBancoIndustrialBrasil &>(c.Banco); }
const TDOZuBancoIndustrialBrasil::TValores &V(const TContextoBoleto &c) { return Industrial(c).Valores(); }
QString SemAcento(const QString &ATexto) { return TPZ_String::SemAcento(ATexto); }

}  // namespace

TDOZuBancoIndustrialBrasil::TDOZuBancoIndustrialBrasil(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNome = QStringLiteral("BCO INDUSTRIAL");
    // Used when a return's bank number is checked. The remittance tables carry their own literal
    // "604", in the header and in the detail, so the two have to agree.
    fpNumero = 604;
    fpDigito = 1;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

QString TDOZuBancoIndustrialBrasil::GetLocalPagamento() { return QStringLiteral("Pagavel em qualquer banco até o vencimento."); }

// --- numbers

// Módulo 10, weights 2 and 1 from the right, over agency, portfolio and number.
QString TDOZuBancoIndustrialBrasil::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // Only the number is padded. The agency and the portfolio enter as held, without the mapping
    // of DefineCarteiraCodigoBarras, so each form of the portfolio text is a different input to
    // the digit.
    return ComumCnab400::DigitoModulo10(fpModulo, Boleto().Cedente().Agencia() + ATitulo.Carteira() +
                                                      PadLeft(ATitulo.NossoNumero(), 10, u'0'));
}

// Turns the short portfolio names into the three digits used in the barcode: D, 4 and 004 become
// 110, while 6 and 006 become 121. The comparison is exact, and any other text, such as 110 or 121
// itself, passes through unchanged.
QString TDOZuBancoIndustrialBrasil::DefineCarteiraCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString &c = ATitulo.Carteira();
    if (c == u"D" || c == u"4" || c == u"004")
        return QStringLiteral("110");
    return c == u"6" || c == u"006" ? QStringLiteral("121") : c;
}

// Fills the 25 positions of the free field as 4 + 3 + 7 + 10 + 1 when the parts fit their widths.
// The seven digits come from the assignor's Operacao, not from the account.
QString TDOZuBancoIndustrialBrasil::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return PadLeft(c.Agencia(), 4, u'0') + PadLeft(DefineCarteiraCodigoBarras(ATitulo), 3, u'0') + PadLeft(c.Operacao(), 7, u'0') +
           PadLeft(ATitulo.NossoNumero(), 10, u'0') + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoIndustrialBrasil::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Printing needs the three-digit form of the portfolio. The short forms that
    // DefineCarteiraCodigoBarras and the remittance also take are refused here.
    if (ATitulo.Carteira() != u"121" && ATitulo.Carteira() != u"110")
        throw Exception(QStringLiteral("Carteira Inválida.\r\nUtilize \"121 ou 110\""));
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + c.AgenciaDigito() + u'/' + ATitulo.Carteira() + u'/' + PadLeft(ATitulo.NossoNumero(), 10, u'0') + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoIndustrialBrasil::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + c.AgenciaDigito() + u'/' + c.CodigoCedente();
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoIndustrialBrasil::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // Occurrence codes and their texts are shared with TDOZuBancoOriginal, so a change to its
    // tables changes this bank's returns as well.
    return TDOZuBancoOriginal::TipoDoCodigo(ACodOcorrencia);
}

QString TDOZuBancoIndustrialBrasil::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TDOZuBancoOriginal::DescricaoDoTipo(ATipoOcorrencia);
}

QString TDOZuBancoIndustrialBrasil::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    // Reasons exist for three kinds of refusal; the others get an empty text, not the default one.
    if (ATipoOcorrencia != toRetornoBaixaRejeitada && ATipoOcorrencia != toRetornoInstrucaoRejeitada &&
        ATipoOcorrencia != toRetornoRegistroRecusado)
        return QString();
    // A numeric code by its value ("5" is "05"); write-off refusals read any other as 0.
    const QString lAparado = ACodMotivo.trimmed();
    bool lNumero = false;
    // The conversion decides whether the code is compared as a number or as letters: " 5" becomes
    // "05", while "AY" fails to convert and is kept.
    const int n = lAparado.toInt(&lNumero);
    QString lCodigo = lNumero ? PadLeft(QString::number(n), 2, u'0') : lAparado;
    // With a write-off refusal "AY" is therefore looked up as "00", finds no row and is described
    // as "00 - Outros motivos".
    if (!lNumero && ATipoOcorrencia == toRetornoBaixaRejeitada)
        lCodigo = QStringLiteral("00");
    for (const TMotivo &m : kMotivos)
        if (m.Tipo == ATipoOcorrencia && lCodigo == QLatin1StringView(m.Codigo))
            return QString::fromUtf8(m.Texto);
    // Codes without a row keep their first two characters in the text: "ZZ" on a refused
    // registration gives "ZZ - Outros motivos", and an empty code shows as "00".
    return PadLeft(lCodigo, 2, u'0').left(2) + QStringLiteral(" - Outros motivos");
}

// --- remittance

using TContextoFontes = TContextoBoleto;

namespace {

// Named once because the detail, guarantor, invoice and trailer records all end with it in columns
// 395 to 400.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kCodigoCedente = FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente());

// A group may hold fewer than the three invoices a record has room for; a missing one gives an
// empty text, so its columns go out unfilled instead of reading past the list.
QString NFe(const TContextoBoleto &c, int AIndice) { return AIndice < V(c).NFe.size() ? V(c).NFe.at(AIndice) : QString(); }
QString Endereco(const QString &ALogradouro, const QString &ANumero, const QString &AComplemento)
{
    // Accents are taken from the street name, while the number and the complement go as held. Both
    // separating blanks are written even when a part is empty.
    return SemAcento(ALogradouro) + u' ' + ANumero + u' ' + AComplemento;
}

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Alfa,    kCodigoCedente},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "604"},
    { 80,  94, Alfa,    "BCO INDUSTRIAL"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// The ranges run from 1 to 400 without gap or overlap. Fields marked VALOR come from FValores and
// need GerarRegistroTransacao400 to have filled it for this title; the others read the title or
// the assignor directly. The check digit in column 73 is worked out again here, by the same method
// that serves the barcode.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    VALOR(Inscricao)},
    {  4,  17, Num,     VALOR(Documento)},
    { 18,  37, Alfa,    kCodigoCedente},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  72, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 73,  73, Num,     FONTE("NossoNumero.Digito", c.Banco.CalcularDigitoVerificador(c.T()))},
    { 74,  89, Brancos},
    { 90,  90, Alfa,    VALOR(CodigoMulta)},
    { 91, 103, Num,     VALOR(Multa)},
    {104, 105, Alfa,    FONTE("Multa", V(c).Multa > 0 ? QStringLiteral("01") : QStringLiteral("00"))},
    {106, 107, Brancos},
    {108, 108, Alfa,    VALOR(Carteira)},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "604"},
    {143, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    // An unset date goes as zeros.
    {151, 156, Num,     FONTE("DataDocumento", DataOuZeros(c.T().DataDocumento(), "ddmmyy"))},
    {157, 158, Alfa,    FONTE("Instrucao1", V(c).DiasProtesto != u"00" ? QStringLiteral("00") : QStringLiteral("10"))},
    {159, 160, Fixo,    "00"},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", SemAcento(c.T().Sacado().NomeSacado()))},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado().Logradouro(), c.T().Sacado().Numero(),
                                                          c.T().Sacado().Complemento()))},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", SemAcento(c.T().Sacado().Bairro()))},
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", SemAcento(c.T().Sacado().Cidade()))},
    {350, 351, Alfa,    FONTE("Sacado.UF", SemAcento(c.T().Sacado().UF()))},
    {352, 381, AlfaDireita, FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista().left(30))},
    {382, 391, Brancos},
    {392, 393, Alfa,    VALOR(DiasProtesto), ComoGuardado},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     kSequencia},
};
// Written after the detail for titles with a guarantor. Its 03 and 04 repeat the person and
// company codes that the detail carries in columns 2 to 3 for the same guarantor.
constexpr TCampoBoleto kAvalista[] = {
    {  1,   1, Fixo,    "5"},
    {  2, 121, Brancos},
    {122, 123, Alfa,    FONTE("SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().Pessoa() == pFisica ? QStringLiteral("03")
                                                                                                      : QStringLiteral("04"))},
    {124, 137, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {138, 177, Alfa,    FONTE("SacadoAvalista.Endereco", Endereco(c.T().Sacado().SacadoAvalista().Logradouro(),
                                                                  c.T().Sacado().SacadoAvalista().Numero(),
                                                                  c.T().Sacado().SacadoAvalista().Complemento()))},
    {178, 189, Alfa,    FONTE("SacadoAvalista.Bairro", SemAcento(c.T().Sacado().SacadoAvalista().Bairro()))},
    {190, 197, Num,     FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    {198, 212, Alfa,    FONTE("SacadoAvalista.Cidade", SemAcento(c.T().Sacado().SacadoAvalista().Cidade()))},
    {213, 214, Alfa,    FONTE("SacadoAvalista.UF", SemAcento(c.T().Sacado().SacadoAvalista().UF()))},
    {215, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Three invoices of 80 columns each, at 2, 82 and 162. The text comes ready from GruposNFe400 and
// is placed as it stands, so its inner positions must already be right.
constexpr TCampoBoleto kNFe[] = {
    {  1,   1, Fixo,    "4"},
    {  2,  81, Alfa,    FONTE("ListaDadosNFe[1]", NFe(c, 0)), ComoGuardado},
    { 82, 161, Alfa,    FONTE("ListaDadosNFe[2]", NFe(c, 1)), ComoGuardado},
    {162, 241, Alfa,    FONTE("ListaDadosNFe[3]", NFe(c, 2)), ComoGuardado},
    {242, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header takes no sequence from the context because its table has a fixed 000001. The other
// records are numbered from the lines already written, plus one.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kAvalista, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe4, 400, kNFe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoIndustrialBrasil::LayoutCnab400() const
{
    // Built once and shared by all instances; the title's data reaches it through the context. The
    // empty list means that no stretch of the standard layout is swapped, since the records in
    // kRegistros are replaced whole.
    static const TLayoutCnabBoleto lLayout("Industrial do Brasil CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

// Appends the lines of one title in a fixed order: the detail, the guarantor if there is one, then
// a record for each group of invoices.
void TDOZuBancoIndustrialBrasil::GerarRegistroTransacao400(const TDOZuTitulo &t, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // A reference to the member, not a copy: what is set here is what the VALOR fields read, so
    // everything has to be in place before the first MontarRegistro.
    TValores &v = FValores;
    const TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    // The document alone decides whether there is a guarantor; a name without a document produces
    // no guarantor record.
    const bool lAvalista = !a.CNPJCPF().isEmpty();
    // With a guarantor, columns 2 to 17 of the detail carry the guarantor's kind and document in
    // place of the assignor's. The codes differ as well: 03 and 04 instead of 01 and 02.
    if (lAvalista) {
        v.Inscricao = a.Pessoa() == pFisica ? QStringLiteral("03") : QStringLiteral("04");
        v.Documento = LetrasEDigitos(a.CNPJCPF());
    } else {
        v.Inscricao = Boleto().Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02");
        v.Documento = LetrasEDigitos(Boleto().Cedente().CNPJCPF());
    }
    const double lMulta = t.PercentualMulta();
    // Code 1 is a fixed amount, 2 a rate and 0 no fine. The fixed-value flag is tested first, so
    // it gives code 1 even when the rate is zero.
    v.CodigoMulta = t.MultaValorFixo() ? QStringLiteral("1") : lMulta > 0 ? QStringLiteral("2") : QStringLiteral("0");
    // The unit follows the code above. On 250.00 at 2 percent a fixed fine is 250 x 2 = 500, the
    // amount in cents, while the rate form is 2 x 10000 = 20000.
    v.Multa = t.MultaValorFixo() ? qint64(Round(t.ValorDocumento().ToDouble() * lMulta))
              : lMulta > 0       ? qint64(Round(lMulta * 10000))
                                 : 0;
    // Compared by value, so 4, 004 and 110 are all sent as 4, and 6, 006 and 121 as 6. Other
    // numbers go as 0.
    const int lCarteira = Inteiro(t.Carteira().trimmed());
    v.Carteira = lCarteira == 4 || lCarteira == 110 ? QStringLiteral("4") : lCarteira == 6 || lCarteira == 121 ? QStringLiteral("6")
                                                                                                               : QStringLiteral("0");
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaCancelarAbatimento: v.Movimento = QStringLiteral("05"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaNaoProtestar: v.Movimento = QStringLiteral("10"); break;
    case toRemessaSustarProtesto: v.Movimento = QStringLiteral("18"); break;
    case toRemessaAlterarValorTitulo: v.Movimento = QStringLiteral("47"); break;
    // Every kind not listed above is sent as 01, so a new kind of instruction needs its own case
    // here or it will go out under that code.
    default: v.Movimento = QStringLiteral("01"); break;
    }
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, t.EspecieDoc());
    // The number of days set on the title comes first; the protest date is used when that number
    // is zero. The result is kept from going below zero, and "00" then stands for no protest,
    // which is also what columns 157 to 158 of the detail test.
    int lDias = t.DiasDeProtesto();
    if (lDias == 0 && t.DataProtesto() > 0)
        lDias = std::max(0, int(DaysBetween(t.Vencimento(), t.DataProtesto())));
    // A count of three digits keeps its first two, as the bank reads them.
    v.DiasProtesto = lDias > 0 ? PadLeft(QString::number(lDias), 2, u'0').left(2) : QStringLiteral("00");

    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &t);
    // Taken again before each line, because the record's number is this count plus one. With only
    // the header in the list the detail is 2, the guarantor 3 and the first invoice record 4 (or 3
    // without a guarantor).
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    if (lAvalista) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe5), c));
    }
    for (const QStringList &lGrupo : ComumCnab400::GruposNFe400(t, true)) {
        // The context refers to the bank, so replacing the list here is enough for the same
        // context to render the next group.
        v.NFe = lGrupo;
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe4), c));
    }
    // FValores outlives the call. The other values are written again for each title, but the
    // invoices only when there are some, so the last group is dropped here.
    v.NFe.clear();
}

// --- return

namespace {

// Valid while a detail is being read, when the context points to a title.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Completes a title after its table has been read: it relies on the occurrence kind that
// kDetalheRetorno has already set.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    const TDOZuTipoOcorrencia lTipo = t.OcorrenciaOriginal().Tipo();
    if (lTipo == toRetornoBaixaRejeitada || lTipo == toRetornoInstrucaoRejeitada || lTipo == toRetornoRegistroRecusado)
        for (int lDe = 378; lDe <= 382; lDe += 2) {
            const QString lMotivo = Trecho(ALinha, lDe, lDe + 1);
            // "00" marks an unused slot. The loop goes on past it, so a reason in a later slot is
            // still picked up.
            if (lMotivo == u"00")
                continue;
            // The code and its text are added together, which keeps the two lists aligned: entry n
            // of one describes entry n of the other.
            t.MotivoRejeicaoComando().Add(lMotivo);
            t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(lTipo, lMotivo));
        }
    // Other digits leave the title's characteristic as it was.
    switch (Inteiro(TrechoCnab(ALinha, 108, 108))) {
    case 1: t.SetCaracTitulo(tcSimples); break;
    case 2: t.SetCaracTitulo(tcVinculada); break;
    case 3: t.SetCaracTitulo(tcCaucionada); break;
    case 4: t.SetCaracTitulo(tcDescontada); break;
    default: break;
    }
    // A date of zeros means none was given, and the title keeps its own. The credit date below is
    // guarded the same way.
    if (LerInteiroCnab(TrechoCnab(ALinha, 147, 152), 0) != 0)
        t.SetVencimento(LerData(ALinha, 147, 2, c.Janela));
    if (LerInteiroCnab(TrechoCnab(ALinha, 386, 391), 0) != 0)
        t.SetDataCredito(LerData(ALinha, 386, 2, c.Janela));
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 47,  76, L::Aparado,    "NomeCedente", [](C &c, LV &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The assignor's kind, document and code are taken from the first detail line, not from the
// header. LerHeaderRetorno therefore needs a second line in the file.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, LV &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::Aparado,  "CNPJCPF",       [](C &c, LV &l) { c.Documento = l.Texto.toString(); }},
    { 18,  37, L::ComoLido, "CodigoCedente", [](C &c, LV &l) { c.CodigoCedente = l.Texto.toString(); }},
};
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    CNAB_TEXTO_RETORNO(83, 85, Carteira),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        // LerDetalhe reads this kind afterwards to decide whether the line carries refusal
        // reasons, so the field has to stay in the table.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {174, 175, L::Inteiro,    "EspecieDoc", [](C &c, LV &l) {
        ComDoisDigitos(int(l.Inteiro), [&](QStringView ACodigo) {
            // A code without a row leaves the title's document kind as it was. The return value
            // below is there for the helper, which passes back the result of the function given to
            // it; nobody uses it.
            if (const auto *e = kTabelaEspeciesRetorno.LinhaDoCodigo(ACodigo))
                T(c).SetEspecieDoc(QString::fromLatin1(e->Membro));
            return 0;
        }); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
};
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // Without a detail line there is no assignor code to compare, so the file is refused here with
    // a message of its own, before the assignor is changed.
    if (c.Linhas->Count() < 2)
        throw EDOZuBoleto(c.Boleto.NomeArqRetorno() +
                          QStringLiteral(": o retorno tem só o header; falta a linha com o código do beneficiário."));
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // When the assignor comes from the file its data is copied first, and the comparison below
    // then looks at the code just stored. The comparison is a real check when the assignor is
    // already registered.
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetCodigoCedente(c.CodigoCedente.trimmed());
    }
    // Both sides are trimmed, as the file pads the code to twenty columns. The comparison is by
    // text, so leading zeros count.
    if (lCedente.CodigoCedente().trimmed() != c.CodigoCedente.trimmed())
        throw Exception(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                            .arg(c.CodigoCedente, lCedente.CodigoCedente()));
    // Set in both cases, even for a registered assignor: 1 is a person and any other value is
    // taken as a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

// Ties the return together: lines of 400 columns, details recognised by their type, the field
// tables, and LerHeaderRetorno for the checks. It is a constant without state, so all instances
// share it.
constexpr TRetornoCnabBoleto kRetorno{"Industrial do Brasil retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoIndustrialBrasil::RetornoCnab400() const { return kRetorno; }

void TDOZuBancoIndustrialBrasil::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Compares the bank number found at column 77 of the header, where the remittance also writes
    // it, with fpNumero. The file name and the bank's name are passed along with it.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
