/*
 * Builds CNAB 240 and CNAB 400 remittances from constant tables, checks and reads returns, and
 * computes barcode parts. Each table row gives a column range and either a fixed text or a source,
 * a small function over a context with the controller, the current title and the lines written so
 * far. GerarRemessa240 and GerarRemessa400 point the context at a title and call EscreverRegistro,
 * which builds the line, appends it and then raises the line count used by later records. Values
 * that do not fit gather in one list, raised together after the trailers. LerRetorno picks the
 * layout by the first line's length.
 */
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"
#include "boleto/FatorVencimento.h"
#include "boleto/cnab/TTextoCnab.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/proprio/FontesProprias.h"

using namespace Cnab;

namespace {

using namespace FontesProprias;
using namespace PreenchimentoCnab;

// "Right" and "left" of the own layer: the field formatter, zero-filled on the left or
// blank-filled on the right.

// "1" for a person, "2" for a company, AOutro for any other kind: the assignor's other is "3",
// the payer's "9" in CNAB 240 and "03" in CNAB 400 (whose codes are two digits).
QString Inscricao(TCobBanc_TipoInscricao ATipo, QChar AOutro)
{
    // The result is always one character, since AOutro is a QChar; InscricaoSacado400 puts the "0"
    // in front to fill its two columns, so a company becomes "02".
    switch (ATipo) {
    case CobBancTi_PessoaFisica: return QStringLiteral("1");
    case CobBancTi_PessoaJuridica: return QStringLiteral("2");
    default: return QString(AOutro);
    }
}
QString InscricaoCedente240(TCobBanc_TipoInscricao ATipo) { return Inscricao(ATipo, u'3'); }
QString InscricaoSacado240(TCobBanc_TipoInscricao ATipo) { return Inscricao(ATipo, u'9'); }
QString InscricaoSacado400(TCobBanc_TipoInscricao ATipo) { return u'0' + Inscricao(ATipo, u'3'); }

// The amount is rounded to cents before the test, because the file carries two decimals: interest
// that rounds to zero counts as none. The code, date and value columns share this test and so
// cannot contradict each other.
bool ComJuros(const TOtr_CobBanc_TiTulo &t) { return TPZ_Numeric::Arredondar(t.fValorMoraJuros.ToDouble(), 2, true) > 0; }
bool ComDesconto(const TOtr_CobBanc_TiTulo &t) { return TPZ_Numeric::Arredondar(t.fValorDesconto.ToDouble(), 2, true) > 0; }
// The day count is kept as text, so an empty text and "0" both have to mean that no protest was
// asked for.
bool SemProtesto(const TOtr_CobBanc_TiTulo &t) { return t.fDiasParaProtesto.isEmpty() || t.fDiasParaProtesto == u"0"; }

QString Endereco240(const TOtr_CobBanc_Pessoa &p)
{
    const TOtr_CobBanc_Endereco &e = p.fEndereco;
    QString lEndereco;
    // The 2 is for the two separating spaces. They are written even when a part is empty, so
    // street "Rua A", number "10" and no complement give "Rua A 10" with one space at the end.
    lEndereco.reserve(e.fRua.size() + e.fNumero.size() + e.fComplemento.size() + 2);
    lEndereco += e.fRua;
    lEndereco += u' ';
    lEndereco += e.fNumero;
    lEndereco += u' ';
    lEndereco += e.fComplemento;
    return lEndereco;
}

// --- sources shared by headers and segments

constexpr TFonteProprio kCodigoBanco{"GetCodigoBanco", [](const TContextoProprio &c) -> TValorCnab {
    // Sources are lambdas without captures, which lets them and the tables that use them be
    // compile-time constants. Whatever varies has to come in through the context.
    return c.Interface.GetCodigoBanco();
}};
constexpr TFonteProprio kInscricaoCedente{"Cedente.TipoInscricao", [](const TContextoProprio &c) -> TValorCnab {
    return InscricaoCedente240(c.Cedente().fTipoInscricao);
}};
constexpr TFonteProprio kCodigoCedente{"Cedente.CodigoCedente", [](const TContextoProprio &c) -> TValorCnab {
    return c.Cedente().fCodigoCedente;
}};
constexpr TFonteProprio kAgencia{"CodigoAgencia", [](const TContextoProprio &c) -> TValorCnab {
    return c.Conta().fCodigoAgencia;
}};
constexpr TFonteProprio kDigitoAgencia{"DigitoAgencia", [](const TContextoProprio &c) -> TValorCnab {
    return c.Conta().fDigitoAgencia;
}};
constexpr TFonteProprio kConta{"NumeroConta", [](const TContextoProprio &c) -> TValorCnab {
    return c.Conta().fNumeroConta;
}};
// Feeds two neighbouring columns of the file header, 144 to 151 as a date and 152 to 157 as hours,
// minutes and seconds, so the time part of fDataArquivo matters too.
constexpr TFonteProprio kDataArquivo{"DataArquivo", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.Controle.fDataArquivo);
}};
constexpr TFonteProprio kNumeroArquivo{"NumeroArquivo", [](const TContextoProprio &c) -> TValorCnab {
    return c.Controle.fNumeroArquivo;
}};
constexpr TFonteProprio kDataCredito{"DataCredito", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.T().fDataCredito);
}};
// Used by the lot trailer. With one title in segments P and Q, four lines stand before it: file
// header, lot header, P and Q. The lot also has four records, since the file header is not in it
// but the trailer itself is.
constexpr TFonteProprio kLinhas{"linhas já escritas", [](const TContextoProprio &c) -> TValorCnab { return c.Linhas; }};
// Used by the file trailer, which counts itself: in the same one-title file five lines stand
// before it and it reports six.
constexpr TFonteProprio kLinhasMaisUm{"linhas já escritas + 1", [](const TContextoProprio &c) -> TValorCnab {
    return c.Linhas + 1;
}};

// --- CNAB 240 segments

QString Movimento240(TCobBanc_TipoOcorrencia ATipo)
{
    // Turns the program's own occurrence numbers into the file's codes, which are not the same: 3
    // becomes "04" and 12 becomes "31". A number without a case goes out as "00" and raises
    // nothing, unlike in Ocorrencia400.
    switch (ATipo) {
    case kCobBancOcorrenciaRegistro: return QStringLiteral("01");
    case 2: return QStringLiteral("02");
    case 3: return QStringLiteral("04");
    case 4: return QStringLiteral("05");
    case 5: return QStringLiteral("06");
    case 6: return QStringLiteral("09");
    case 7: return QStringLiteral("18");
    case 10: return QStringLiteral("10");
    case 11: return QStringLiteral("11");
    case 12: return QStringLiteral("31");
    default: return QStringLiteral("00");
    }
}

// The code is the kind's position plus one, filled to two digits: value 0 gives "01" and value 8
// gives "09". A kind inserted before the consortium instalment would shift the codes of those
// after it.
QString Especie240(TCtaCorrenteEspecieTitulo AEspecie)
{
    // The FEBRABAN codes follow the kinds' order up to the consortium instalment.
    if (AEspecie <= TEspT_PC_ParcelaConsorcio)
        return QString::number(int(AEspecie) + 1).rightJustified(2, u'0');
    return QStringLiteral("99");
}

QString Emissao240(const TOtr_CobBanc_TiTulo &t)
{
    // There is no default case, so a value outside these four drops to the exception, which names
    // the title by both its numbers and stops the remittance.
    switch (t.fEmissaoBoleto) {
    case CobBancEB_BancoEmite: return QStringLiteral("11");
    case CobBancEB_ClienteEmite: return QStringLiteral("22");
    case CobBancEB_BancoReemite: return QStringLiteral("41");
    case CobBancEB_BancoNaoReemite: return QStringLiteral("52");
    }
    throw Exception(QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.fNossoNumero, t.fSeuNumero));
}

constexpr TFonteProprio kMovimento{"TipoOcorrencia", [](const TContextoProprio &c) -> TValorCnab {
    return Movimento240(c.T().fTipoOcorrencia);
}};
// Only passes on what GerarRemessa240 computed for the current title, so the number must be set in
// the context before segment P is built.
constexpr TFonteProprio kNossoNumeroCompleto{"NossoNumeroCompleto", [](const TContextoProprio &c) -> TValorCnab {
    return c.NossoNumeroCompleto;
}};
constexpr TFonteProprio kEmissao{"EmissaoBoleto", [](const TContextoProprio &c) -> TValorCnab { return Emissao240(c.T()); }};
constexpr TFonteProprio kEspecie240{"EspecieDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return Especie240(c.T().fEspecieDocumento);
}};
// Columns 118 to 141 form one group: code "1" goes with a date and an amount, code "3" with a zero
// date and a zero amount.
constexpr TFonteProprio kCodigoJuros{"ValorMoraJuros (código)", [](const TContextoProprio &c) -> TValorCnab {
    return ComJuros(c.T()) ? QStringLiteral("1") : QStringLiteral("3");
}};
constexpr TFonteProprio kDataJuros{"DataMoraJuros", [](const TContextoProprio &c) -> TValorCnab {
    // A title with interest but no interest date sends a zero date, and the zero must be caught
    // before the one-day shift. For bank 033 a date of 10 May goes out as 9 May.
    const TOtr_CobBanc_TiTulo &t = c.T();
    if (!ComJuros(t) || t.fDataMoraJuros == 0)
        return TValorCnab::Data(0);
    // Santander Banespa counts interest from the day before; the title keeps its date.
    if (c.Interface.GetCodigoBanco() == u"033")
        return TValorCnab::Data(IncDay(t.fDataMoraJuros, -1));
    return TValorCnab::Data(t.fDataMoraJuros);
}};
constexpr TFonteProprio kValorJuros{"ValorMoraJuros", [](const TContextoProprio &c) -> TValorCnab {
    return ComJuros(c.T()) ? c.T().fValorMoraJuros : Currency();
}};
// Works as the interest group does, but the code for no discount is "0". Code, date and amount
// depend on the same ComDesconto test.
constexpr TFonteProprio kCodigoDesconto{"ValorDesconto (código)", [](const TContextoProprio &c) -> TValorCnab {
    return ComDesconto(c.T()) ? QStringLiteral("1") : QStringLiteral("0");
}};
constexpr TFonteProprio kDataDesconto{"DataDesconto", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(ComDesconto(c.T()) ? c.T().fDataDesconto : 0);
}};
constexpr TFonteProprio kValorDesconto{"ValorDesconto", [](const TContextoProprio &c) -> TValorCnab {
    return ComDesconto(c.T()) ? c.T().fValorDesconto : Currency();
}};
// The comparison is strict: a protest date equal to the due date does not count as later. The
// protest code and day count of both layouts rest on this one test.
bool ProtestoDepoisDoVencimento(const TOtr_CobBanc_TiTulo &t) { return !SemProtesto(t) && t.fDataProtesto > t.fDataVencimento; }
constexpr TFonteProprio kCodigoProtesto{"TipoDiasProtesto", [](const TContextoProprio &c) -> TValorCnab {
    const TOtr_CobBanc_TiTulo &t = c.T();
    // The order of the tests matters. "0" means no protest was asked for, "3" that days are set
    // but the protest date is not after the due date, and only then does the kind of days choose
    // between "2", "7" and "1".
    if (SemProtesto(t))
        return QStringLiteral("0");
    if (!ProtestoDepoisDoVencimento(t))
        return QStringLiteral("3");
    switch (t.fTipoDiasProtesto) {
    case TpDiaProt_Util: return QStringLiteral("2");
    case TpDiaProt_CorridoNegativar: return QStringLiteral("7");
    default: return QStringLiteral("1");
    }
}};
constexpr TFonteProprio kDiasProtesto{"DataProtesto - DataVencimento", [](const TContextoProprio &c) -> TValorCnab {
    const TOtr_CobBanc_TiTulo &t = c.T();
    // Due on 10 March and protested on 15 March gives 5. The count is 0 in just the cases where
    // kCodigoProtesto gives "0" or "3", so the two columns agree.
    return ProtestoDepoisDoVencimento(t) ? DaysBetween(t.fDataProtesto, t.fDataVencimento) : 0;
}};
// Pairs with kDiasBaixa through the same comparison: a write-off date of 1 July on a title due 1
// June gives code "1" and 30 days, and one not after the due date gives code "2" and 0 days.
constexpr TFonteProprio kCodigoBaixa{"DataBaixa (código)", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fDataBaixa > c.T().fDataVencimento ? QStringLiteral("1") : QStringLiteral("2");
}};
constexpr TFonteProprio kDiasBaixa{"DataBaixa - DataVencimento", [](const TContextoProprio &c) -> TValorCnab {
    const TOtr_CobBanc_TiTulo &t = c.T();
    return t.fDataBaixa > t.fDataVencimento ? DaysBetween(t.fDataBaixa, t.fDataVencimento) : 0;
}};
constexpr TFonteProprio kInscricaoSacado240{"Sacado.TipoInscricao", [](const TContextoProprio &c) -> TValorCnab {
    return InscricaoSacado240(c.Sacado().fTipoInscricao);
}};
constexpr TFonteProprio kEnderecoSacado240{"Sacado.Endereco", [](const TContextoProprio &c) -> TValorCnab {
    return Endereco240(c.Sacado());
}};
constexpr TFonteProprio kBairroSacado{"Sacado.Bairro", [](const TContextoProprio &c) -> TValorCnab {
    return c.Sacado().fEndereco.fBairro;
}};
constexpr TFonteProprio kCEPSacado{"Sacado.CEP", [](const TContextoProprio &c) -> TValorCnab { return c.Sacado().fEndereco.fCEP; }};
constexpr TFonteProprio kCidadeSacado{"Sacado.Cidade", [](const TContextoProprio &c) -> TValorCnab {
    return c.Sacado().fEndereco.fCidade;
}};
constexpr TFonteProprio kEstadoSacado{"Sacado.Estado", [](const TContextoProprio &c) -> TValorCnab {
    return c.Sacado().fEndereco.fEstado;
}};

// The first seventeen positions of each detail segment of lot "0001", every number zero-filled.
#define INICIO_SEGMENTO_PROPRIO_240(ALetra)                                                   \
    {1, 3, R, kCodigoBanco}, {4, 7, Fixo, "0001"}, {8, 8, Fixo, "3"}, {9, 13, R, kSequencia}, \
        {14, 14, Fixo, ALetra}, {15, 15, Brancos}, {16, 17, R, kMovimento}

// clang-format off
constexpr TCampoProprio kHeaderArquivo240[] = {
    {  1,   3, R,       kCodigoBanco},
    {  4,   7, Fixo,    "0000"},
    {  8,   8, Fixo,    "0"},
    {  9,  17, Brancos},
    { 18,  18, R,       kInscricaoCedente},
    { 19,  32, R,       kDocumentoCedente},
    { 33,  52, R,       kCodigoCedente},
    { 53,  57, R,       kAgencia},
    { 58,  58, R,       kDigitoAgencia},
    { 59,  70, R,       kConta},
    { 71,  71, R,       kDigitoConta},
    { 72,  72, Brancos},
    { 73, 102, L,       kNomeCedente},
    {103, 132, L,       kNomeBanco},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, D8,      kDataArquivo},
    {152, 157, Data("hhnnss"), kDataArquivo},
    {158, 163, R,       kNumeroArquivo},
    {164, 166, Fixo,    "030"},
    {167, 171, Fixo,    "00000"},
    {172, 191, Brancos},
    {192, 211, Brancos},
    {212, 222, Brancos},
    {223, 225, Fixo,    "CSP"},
    {226, 228, Fixo,    "000"},
    {229, 230, Brancos},
    {231, 240, Brancos},
};
// Column ranges are one-based, include both ends and must follow on without gaps up to 240. The
// document takes 15 columns here against 14 in the file header, so the fields after it stand one
// column further right: the agency is at 54 to 58, not 53 to 57.
constexpr TCampoProprio kHeaderLote240[] = {
    {  1,   3, R,       kCodigoBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "1"},
    {  9,   9, Fixo,    "R"},
    { 10,  11, Fixo,    "01"},
    { 12,  13, Fixo,    "00"},
    { 14,  16, Fixo,    "020"},
    { 17,  17, Brancos},
    { 18,  18, R,       kInscricaoCedente},
    { 19,  33, R,       kDocumentoCedente},
    { 34,  53, R,       kCodigoCedente},
    { 54,  58, R,       kAgencia},
    { 59,  59, R,       kDigitoAgencia},
    { 60,  71, R,       kConta},
    { 72,  72, R,       kDigitoConta},
    { 73,  73, Brancos},
    { 74, 103, L,       kNomeCedente},
    {104, 143, Brancos},
    {144, 183, Brancos},
    {184, 191, R,       kNumeroArquivo},
    {192, 199, D8,      kDataArquivo},
    {200, 207, D8,      kDataCredito},
    {208, 240, Brancos},
};
// The macro supplies columns 1 to 17. kSeuNumero is written twice, zero-filled in 63 to 77 and
// blank-filled in 196 to 220. Amounts carry two implied decimals, so 1234.56 in columns 86 to 100
// reads 000000000123456.
constexpr TCampoProprio kSegmentoP[] = {
    INICIO_SEGMENTO_PROPRIO_240("P"),
    { 18,  22, R,       kAgencia},
    { 23,  23, R,       kDigitoAgencia},
    { 24,  35, R,       kConta},
    { 36,  36, R,       kDigitoConta},
    { 37,  37, Brancos},
    { 38,  57, Formatado(true, '0'), kNossoNumeroCompleto},
    { 58,  58, Fixo,    "1"},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Fixo,    "1"},
    { 61,  62, R,       kEmissao},
    { 63,  77, R,       kSeuNumero},
    { 78,  85, D8,      kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Brancos},
    {107, 108, R,       kEspecie240},
    {109, 109, R,       kAceite},
    {110, 117, D8,      kDataDocumento},
    {118, 118, R,       kCodigoJuros},
    {119, 126, D8,      kDataJuros},
    {127, 141, Valor(2), kValorJuros},
    {142, 142, R,       kCodigoDesconto},
    {143, 150, D8,      kDataDesconto},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, L,       kSeuNumero},
    {221, 221, R,       kCodigoProtesto},
    {222, 223, R,       kDiasProtesto},
    {224, 224, R,       kCodigoBaixa},
    {225, 227, R,       kDiasBaixa},
    {228, 229, Fixo,    "09"},
    {230, 239, Brancos},
    {240, 240, Brancos},
};
// Carries the payer of the title in segment P just before it. Name and address have 40 columns
// each, and the address is the joined text of Endereco240, whose parts have no columns of their
// own.
constexpr TCampoProprio kSegmentoQ[] = {
    INICIO_SEGMENTO_PROPRIO_240("Q"),
    { 18,  18, R,       kInscricaoSacado240},
    { 19,  33, R,       kDocumentoSacado},
    { 34,  73, L,       kNomeSacado},
    { 74, 113, L,       kEnderecoSacado240},
    {114, 128, L,       kBairroSacado},
    {129, 136, Formatado(true, '0'), kCEPSacado},
    {137, 151, L,       kCidadeSacado},
    {152, 153, Formatado(false, ' '), kEstadoSacado},
    {154, 154, Fixo,    "0"},
    {155, 169, Zeros},
    {170, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 232, Brancos},
    {233, 240, Brancos},
};
// Column 66 and the date in 67 to 74 are filled for each segment R, with the due date as the date
// of the fine. GerarRemessa240 decides whether the segment is written at all.
constexpr TCampoProprio kSegmentoR[] = {
    INICIO_SEGMENTO_PROPRIO_240("R"),
    { 18,  18, Fixo,    "0"},
    { 19,  26, Zeros},
    { 27,  41, Zeros},
    { 42,  65, Brancos},
    { 66,  66, Fixo,    "1"},
    { 67,  74, D8,      kVencimento},
    { 75,  89, Valor(2), kValorMulta},
    { 90,  99, Brancos},
    {100, 139, Brancos},
    {140, 179, Brancos},
    {180, 240, Brancos},
};
// Only the record count in 18 to 23 is computed; the totals that follow go out as zeros.
constexpr TCampoProprio kTrailerLote240[] = {
    {  1,   3, R,       kCodigoBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "5"},
    {  9,  17, Brancos},
    { 18,  23, R,       kLinhas},
    { 24,  29, Zeros},
    { 30,  46, Zeros},
    { 47,  69, Zeros},
    { 70,  75, Zeros},
    { 76,  92, Zeros},
    { 93, 115, Zeros},
    {116, 123, Brancos},
    {124, 240, Brancos},
};
// The lot count is fixed at one because headers, segments and trailers all go into the single lot
// "0001".
constexpr TCampoProprio kTrailerArquivo240[] = {
    {  1,   3, R,       kCodigoBanco},
    {  4,   7, Fixo,    "9999"},
    {  8,   8, Fixo,    "9"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, R,       kLinhasMaisUm},
    { 30,  35, Brancos},
    { 36, 240, Brancos},
};
// EscreverRegistro finds its record here by type. The three segments take their sequence, columns
// 9 to 13, from the lot counter; the headers and trailers have no such column and name no
// sequence.
constexpr TRegistroProprio kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};
// clang-format on

// --- CNAB 400

QString Ocorrencia400(const TOtr_CobBanc_TiTulo &t)
{
    // Not interchangeable with Movimento240: there 7 becomes "18", while here 8 does and 7 is
    // refused. The default raises an exception, so an unknown occurrence stops the file.
    switch (t.fTipoOcorrencia) {
    case kCobBancOcorrenciaRegistro: return QStringLiteral("01");
    case 2: return QStringLiteral("02");
    case 3: return QStringLiteral("04");
    case 4: return QStringLiteral("05");
    case 5: return QStringLiteral("06");
    case 6: return QStringLiteral("09");
    case 8: return QStringLiteral("18");
    case 9: return QStringLiteral("19");
    case 12: return QStringLiteral("31");
    default: RecusarOcorrenciaRemessa(t.fNossoNumero, t.fSeuNumero);
    }
}

QString Especie400(TCtaCorrenteEspecieTitulo AEspecie)
{
    // These codes do not follow the order of the kinds, so each is listed by hand, and a kind that
    // is not listed goes out as "99".
    switch (AEspecie) {
    case TEspT_DM_DuplicatMercant: return QStringLiteral("01");
    case TEspT_NP_NotaPromissoria: return QStringLiteral("02");
    case TEspT_NS_NotaSeguro: return QStringLiteral("03");
    case TEspT_RC_Recibo: return QStringLiteral("05");
    case TEspT_LC_LetraCambio: return QStringLiteral("10");
    case TEspT_ND_NotaDebit: return QStringLiteral("11");
    case TEspT_DSD_DuplicatServico: return QStringLiteral("12");
    default: return QStringLiteral("99");
    }
}

// Marked as not returning, so NossoNumero400 and DigitoNossoNumero400 can call it as a plain
// statement and carry on with the one mode that is left.
[[noreturn]] void RecusarEmissao(const TOtr_CobBanc_TiTulo &t)
{
    throw Exception(QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.fNossoNumero, t.fSeuNumero));
}

QString NossoNumero400(const TOtr_CobBanc_TiTulo &t)
{
    // When the bank issues the boleto, eleven zeros go in place of the number, one for each of
    // columns 71 to 81. Otherwise the client issues it and the title must bring its own number;
    // the reissue modes are refused.
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QStringLiteral("00000000000");
    if (t.fEmissaoBoleto != CobBancEB_ClienteEmite)
        RecusarEmissao(t);
    return t.fNossoNumero;
}

QString DigitoNossoNumero400(const TOtr_CobBanc_TiTulo &t)
{
    // Follows the same three-way choice as NossoNumero400, so a zero number always goes with a
    // zero digit.
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QStringLiteral("0");
    if (t.fEmissaoBoleto != CobBancEB_ClienteEmite)
        RecusarEmissao(t);
    // The digit covers the portfolio in three digits followed by the number in eleven. Both are
    // zero-filled first, because a missing zero would move the other digits to different weights.
    const QString lBase = T_CBUtil::Formatar(t.fCarteira, 3, false, u'0') + T_CBUtil::Formatar(t.fNossoNumero, 11, false, u'0');
    // A remainder of 3 gives 11 - 3 = 8. Remainders 0 and 1 would give 11 and 10, which do not fit
    // the single column 82, so they become "0" and "P".
    const int lResto = T_CBUtil::Modulo11(lBase, 7, true).toInt();
    if (lResto == 0)
        return QStringLiteral("0");
    if (lResto == 1)
        return QStringLiteral("P");
    return QString::number(11 - lResto);
}

constexpr TFonteProprio kCodigoCedentePrimeiro{"Cedente.CodigoCedente", [](const TContextoProprio &c) -> TValorCnab {
    return c.Cedente().fCodigoCedente;
}};
constexpr TFonteProprio kParticipante{"NumeroParticipante", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fNumeroParticipante;
}};
// Shares its condition with kPercentualMulta: code "2" goes with a positive percentage, "0" with
// zero. With two decimals in columns 67 to 70, 2% is written 0200.
constexpr TFonteProprio kCodigoMulta{"PercentualMulta (código)", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fPercentualMulta > Currency() ? QStringLiteral("2") : QStringLiteral("0");
}};
constexpr TFonteProprio kPercentualMulta{"PercentualMulta", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fPercentualMulta > Currency() ? c.T().fPercentualMulta : Currency();
}};
constexpr TFonteProprio kNossoNumero400{"NossoNumero", [](const TContextoProprio &c) -> TValorCnab {
    return NossoNumero400(c.T());
}};
constexpr TFonteProprio kDigito400{"NossoNumero (dígito)", [](const TContextoProprio &c) -> TValorCnab {
    return DigitoNossoNumero400(c.T());
}};
// Anything but issue by the bank gives "2". The reissue modes cannot reach the file this way,
// because NossoNumero400 raises for them in the same record.
constexpr TFonteProprio kQuemEmite{"EmissaoBoleto", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fEmissaoBoleto == CobBancEB_BancoEmite ? QStringLiteral("1") : QStringLiteral("2");
}};
constexpr TFonteProprio kOcorrencia400{"TipoOcorrencia", [](const TContextoProprio &c) -> TValorCnab {
    return Ocorrencia400(c.T());
}};
constexpr TFonteProprio kEspecie400{"EspecieDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return Especie400(c.T().fEspecieDocumento);
}};
constexpr TFonteProprio kProtesto400{"TipoDiasProtesto", [](const TContextoProprio &c) -> TValorCnab {
    // A protest date not after the due date gives "00" here, where CNAB 240 would give "3". The
    // test already covers titles without protest days.
    const TOtr_CobBanc_TiTulo &t = c.T();
    if (!ProtestoDepoisDoVencimento(t))
        return QStringLiteral("00");
    return t.fTipoDiasProtesto == TpDiaProt_CorridoNegativar ? QStringLiteral("07") : QStringLiteral("06");
}};
constexpr TFonteProprio kDiasProtesto400{"DataProtesto - DataVencimento", [](const TContextoProprio &c) -> TValorCnab {
    const TOtr_CobBanc_TiTulo &t = c.T();
    // The zero is returned before the minimum is applied, otherwise a title without protest would
    // be sent with five days. A gap of 3 days is raised to 5, and one of 10 stays 10.
    if (!ProtestoDepoisDoVencimento(t))
        return 0;
    // The bank protests five days after the due date at the soonest.
    return qMax(5, DaysBetween(t.fDataProtesto, t.fDataVencimento));
}};
// Sent as the title holds it, without the ComJuros test, since this layout has no interest code or
// interest date to keep in step.
constexpr TFonteProprio kValorJuros400{"ValorMoraJuros", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fValorMoraJuros;
}};
// Any discount other than exactly zero sends the date; there is no rounding first, as there is in
// CNAB 240.
constexpr TFonteProprio kDataDesconto400{"DataDesconto", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.T().fValorDesconto != Currency() ? c.T().fDataDesconto : 0);
}};
constexpr TFonteProprio kValorDesconto400{"ValorDesconto", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fValorDesconto;
}};
constexpr TFonteProprio kInscricaoSacado400{"Sacado.TipoInscricao", [](const TContextoProprio &c) -> TValorCnab {
    return InscricaoSacado400(c.Sacado().fTipoInscricao);
}};
constexpr TFonteProprio kCEPInicio{"Sacado.CEP", [](const TContextoProprio &c) -> TValorCnab {
    return c.Sacado().fEndereco.fCEP;
}};
// Gives the last three digits of the postal code for columns 332 to 334, beside kCEPInicio in 327
// to 331. Only seven digits are kept, so "01310100" becomes "1310100", and three characters from
// index 4 are "100".
constexpr TFonteProprio kCEPSufixo{"Sacado.CEP (sufixo)", [](const TContextoProprio &c) -> TValorCnab {
    return T_CBUtil::Formatar(c.Sacado().fEndereco.fCEP, 7, false, u'0').mid(4, 3);
}};

// clang-format off
constexpr TCampoProprio kHeader400[] = {
    {  1,   1, Fixo,    "0"},
    {  2,   2, Fixo,    "1"},
    {  3,   9, Fixo,    "REMESSA"},
    { 10,  11, Fixo,    "01"},
    { 12,  26, L,       "COBRANCA"},
    { 27,  46, R,       kCodigoCedentePrimeiro},
    { 47,  76, L,       kNomeCedente},
    { 77,  79, Fixo,    "237"},
    { 80,  94, L,       kNomeBanco},
    { 95, 100, D6,      kDataProcessamento},
    {101, 108, Brancos},
    {109, 110, Fixo,    "MX"},
    {111, 117, R,       kNumeroArquivo},
    {118, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// One line holds the whole title, payer included. The number in 71 to 81 and its digit in 82 come
// from separate sources that must treat the issue mode alike, and the payer's address uses the
// same joined text as CNAB 240.
constexpr TCampoProprio kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   6, Fixo,    "00000"},
    {  7,   7, Brancos},
    {  8,  12, Fixo,    "00000"},
    { 13,  19, Fixo,    "0000000"},
    { 20,  20, Brancos},
    { 21,  21, Fixo,    "0"},
    { 22,  24, R,       kCarteira},
    { 25,  29, R,       kAgencia},
    { 30,  36, R,       kConta},
    { 37,  37, R,       kDigitoConta},
    { 38,  62, L,       kParticipante},
    { 63,  65, Fixo,    "000"},
    { 66,  66, R,       kCodigoMulta},
    { 67,  70, Valor(2), kPercentualMulta},
    { 71,  81, R,       kNossoNumero400},
    { 82,  82, R,       kDigito400},
    { 83,  92, Zeros},
    { 93,  93, R,       kQuemEmite},
    { 94,  94, Fixo,    "N"},
    { 95, 104, Brancos},
    {105, 105, Brancos},
    {106, 106, Fixo,    "1"},
    {107, 108, Brancos},
    {109, 110, R,       kOcorrencia400},
    {111, 120, L,       kNumeroDocumento},
    {121, 126, D6,      kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "000"},
    {143, 147, Fixo,    "00000"},
    {148, 149, R,       kEspecie400},
    {150, 150, Fixo,    "N"},
    {151, 156, D6,      kDataDocumento},
    {157, 158, R,       kProtesto400},
    {159, 160, R,       kDiasProtesto400},
    {161, 173, Valor(2), kValorJuros400},
    {174, 179, D6,      kDataDesconto400},
    {180, 192, Valor(2), kValorDesconto400},
    {193, 205, Zeros},
    {206, 218, Zeros},
    {219, 220, R,       kInscricaoSacado400},
    {221, 234, R,       kDocumentoSacado},
    {235, 274, L,       kNomeSacado},
    {275, 314, L,       kEnderecoSacado240},
    {315, 326, Brancos},
    {327, 331, L,       kCEPInicio},
    {332, 334, R,       kCEPSufixo},
    {335, 394, Brancos},
    {395, 400, R,       kSequencia},
};
constexpr TCampoProprio kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, R,       kSequencia},
};
// The header carries a fixed "000001", and later records number themselves as lines written plus
// one. The first title is therefore 000002, and with three titles the trailer is 000005.
constexpr TRegistroProprio kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm},
};
// clang-format on

// --- return texts

struct TTextoCodigo {
    // Kept as a number so that the lookup compares integers; the text repeats the code with its
    // leading zero for display.
    int Codigo;
    const char *Texto;
};

// The codes have gaps, for example 4 and 16 to 18; one that is not listed yields an empty
// description and no error.
constexpr TTextoCodigo kOcorrencias[] = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa de Título"},
    {10, "10-Baixa Solicitada"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do Titulo"},
    {15, "15-Liquidação em Cartório"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {20, "20-Débito em Conta"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Dispensar Juros"},
    {28, "28-Manutenção de titulo vencido"},
    {72, "72-Alteração de tipo de cobrança"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};

// A table of its own, because the same number means something else here: 6 is a normal settlement
// among the occurrences and a rejection reason in this list.
constexpr TTextoCodigo kRejeicoes[] = {
    {1, "01-Identificação inválida"},
    {2, "02-Variação da carteira inválida"},
    {3, "03-Valor dos juros por um dia inválido"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {6, "06-Espécie de valor variável inválido"},
    {7, "07-Prefixo da agência usuária inválido"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {10, "10-Fora do prazo"},
    {11, "11-Inexistência de margem para desconto"},
    {12, "12-O Banco não tem agência na praça do sacado"},
    {13, "13-Razões cadastrais"},
    {14, "14-Sacado interligado com o sacador"},
    {15, "15-Título sacado contra orgão do Poder Público"},
    {16, "16-Título preenchido de forma irregular"},
    {17, "17-Título rasurado"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {19, "19-Código do cedente inválido"},
    {20, "20-Nome/endereco do cliente não informado /ECT/"},
    {21, "21-Carteira inválida"},
    {22, "22-Quantidade de valor variável inválida"},
    {23, "23-Faixa nosso número excedida"},
    {24, "24-Valor do abatimento inválido"},
    {25, "25-Novo número do título dado pelo cedente inválido"},
    {26, "26-Valor do IOF de seguro inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {29, "29-Endereco não informado"},
    {30, "30-Registro de título já liquidado"},
    {31, "31-Numero do bordero inválido"},
    {32, "32-Nome da pessoa autorizada inválido"},
    {33, "33-Nosso número já existente"},
    {34, "34-Numero da prestação do contrato inválido"},
    {35, "35-Percentual de desconto inválido"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {40, "40-Tipo de moeda inválido"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP do sacado inválido /ECT/"},
    {43, "43-Codigo de unidade variavel incompativel com a data emissão do título"},
    {44, "44-Dados para debito ao sacado inválidos"},
    {45, "45-Carteira"},
    {46, "46-Convenio encerrado"},
    {47, "47-Título tem valor diverso do informado"},
    {48, "48-Motivo de baixa inválido para a carteira"},
    {49, "49-Abatimento a cancelar não consta do título"},
    {50, "50-Comando incompativel com a carteira"},
    {51, "51-Codigo do convenente inválido"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {53, "53-Título já se encontra situação pretendida"},
    {54, "54-Título fora do prazo admitido para a conta 1"},
    {55, "55-Novo vencimento fora dos limites da carteira"},
    {56, "56-Título não pertence ao convenente"},
    {57, "57-Variação incompativel com a carteira"},
    {58, "58-Impossivel a transferencia para a carteira indicada"},
    {59, "59-Título vencido em transferencia para a carteira 51"},
    {60, "60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {61, "61-Título já foi fichado para protesto"},
    {62, "62-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {63, "63-DV do nosso número inválido"},
    {64, "64-Título não passivel de debito/baixa - situação anormal"},
    {65, "65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {66, "66-Título/carne rejeitado"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {83, "83-Carteira/variação não localizada no cedente"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};

// Searches from the top and returns the first match, or a null QString when the code is unknown,
// so callers must be ready for an empty text. The literals are UTF-8 and would lose their accents
// if read as Latin-1.
QString TextoDoCodigo(std::span<const TTextoCodigo> ATabela, int ACodigo)
{
    for (const TTextoCodigo &t : ATabela)
        if (t.Codigo == ACodigo)
            return QString::fromUtf8(t.Texto);
    return QString();
}

}  // namespace

// Returns APrefixo followed by the number zero-filled to ATamanho digits. ATamanho covers the
// number alone, so the result is longer than that by the length of the prefix.
QString NumeroNoCampo(const TContextoProprio &AContexto, const QString &AValor, int ATamanho, const char *ACampo,
                      QLatin1StringView APrefixo)
{
    const QStringView lTexto = QStringView(AValor).trimmed();
    qsizetype lZeros = 0;
    // Leading zeros are counted so that they do not weigh against the limit. With five digits
    // allowed, "0000123" has three that matter and passes, while "123456" has six and is refused.
    while (lZeros < lTexto.size() && lTexto.at(lZeros) == u'0')
        ++lZeros;
    // Raising here keeps a number from being cut to fit, which would send the bank a different but
    // plausible one.
    if (lTexto.size() - lZeros > ATamanho)
        throw Exception(QStringLiteral("%1: %2 \"%3\" tem mais de %4 dígitos")
                            .arg(AContexto.Origem(), QString::fromUtf8(ACampo), lTexto.toString())
                            .arg(ATamanho));
    QString lCampo;
    lCampo.reserve(APrefixo.size() + ATamanho);
    lCampo += APrefixo;
    // The direct append avoids a temporary string. When it returns false the general formatter
    // does the work, which relies on lCampo having been left as it was.
    if (!AcrescentarFormatadoCnab(lCampo, lTexto, ATamanho, false, u'0'))
        lCampo += T_CBUtil::Formatar(lTexto.toString(), ATamanho, false, u'0');
    return lCampo;
}

// Throws on every call. Ocorrencia400 and MovimentoRemessa both end in it without a return value
// of their own.
void RecusarOcorrenciaRemessa(const QString &ANossoNumero, const QString &ASeuNumero)
{
    throw Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2").arg(ANossoNumero, ASeuNumero));
}

// The table decides which occurrences a bank accepts, and the first row for the title's occurrence
// wins. ANossoNumero serves only the error message, so the caller can pass the number in whatever
// form the operator knows.
QString MovimentoRemessa(std::span<const TCodigoTexto<TCobBanc_TipoOcorrencia>> AMovimentos,
                         const TOtr_CobBanc_TiTulo &ATitulo, const QString &ANossoNumero)
{
    for (const TCodigoTexto<TCobBanc_TipoOcorrencia> &m : AMovimentos)
        if (m.Membro == ATitulo.fTipoOcorrencia)
            return QString::fromLatin1(m.Codigo);
    RecusarOcorrenciaRemessa(ANossoNumero, ATitulo.fSeuNumero);
}

QString TContextoProprio::Origem() const
{
    // Without a current title the message speaks of the file as a whole; with one it gives both
    // numbers, so that the operator can find the title.
    if (!Titulo)
        return QStringLiteral("Arquivo");
    return QStringLiteral("Título (Nosso Número: %1 / Seu Número: %2)").arg(Titulo->fNossoNumero, Titulo->fSeuNumero);
}

// Brings the types of both layouts down to one set of record kinds: the CNAB 240 and the CNAB 400
// file header both give HeaderArquivo. The layout the caller asks for the record tells them apart.
TTipoRegistroCnab RegistroCnabDe(TCobBanc_240_400_BytesTipo ATipo)
{
    switch (ATipo) {
    case CobBanc240b_HeaderArquivo: return TTipoRegistroCnab::HeaderArquivo;
    case CobBanc240b_HeaderLote: return TTipoRegistroCnab::HeaderLote;
    case CobBanc240b_LoteDetalheP: return TTipoRegistroCnab::SegmentoP;
    case CobBanc240b_LoteDetalheQ: return TTipoRegistroCnab::SegmentoQ;
    case CobBanc240b_LoteDetalheR: return TTipoRegistroCnab::SegmentoR;
    case CobBanc240b_LoteDetalheT: return TTipoRegistroCnab::SegmentoT;
    case CobBanc240b_LoteDetalheU: return TTipoRegistroCnab::SegmentoU;
    case CobBanc240b_TrailerLote: return TTipoRegistroCnab::TrailerLote;
    case CobBanc240b_TrailerArquivo: return TTipoRegistroCnab::TrailerArquivo;
    case CobBanc400b_Header: return TTipoRegistroCnab::HeaderArquivo;
    case CobBanc400b_Detalhe: return TTipoRegistroCnab::Detalhe1;
    case CobBanc400b_Trailer: return TTipoRegistroCnab::TrailerArquivo;
    case CobBanc240b_LoteDetalheY03: return TTipoRegistroCnab::SegmentoY;
    }
    // Reached only by a value without a case above, which is then treated as a file header.
    return TTipoRegistroCnab::HeaderArquivo;
}

const TLayoutProprio &LayoutProprio240()
{
    // Built on the first call and kept until the program ends, so the reference that Layout
    // returns stays valid. Initialisation of a local static is thread-safe.
    static const TLayoutProprio lLayout("proprio CNAB 240", 240, kRegistros240);
    return lLayout;
}

const TLayoutProprio &LayoutProprio400()
{
    static const TLayoutProprio lLayout("proprio CNAB 400", 400, kRegistros400);
    return lLayout;
}

std::span<const TTrocaProprio> TOtr_CobBanc_InterfaceArquivoZelnar::AdicionarCampo(TCobBanc_LayoutArquivo) const
{
    // Nothing is changed in the shared columns here. TemLayout calls this method just to see
    // whether it raises.
    return {};
}

const TLayoutProprio &TOtr_CobBanc_InterfaceArquivoZelnar::Layout(TCobBanc_LayoutArquivo ALayout) const
{
    // Any value other than CNAB 400 gets the 240 layout, so the choice of supported layouts has to
    // be made earlier, as the switch in GerarRemessa does.
    return ALayout == CobBancLA_CNAB400 ? LayoutProprio400() : LayoutProprio240();
}

bool TOtr_CobBanc_InterfaceArquivoZelnar::TemLayout(TCobBanc_LayoutArquivo ALayout) const
{
    // The returned span is dropped; only the absence of an exception counts. A refusal is one of
    // the two types caught below, and any other exception goes on to the caller, so a real failure
    // is not mistaken for a missing layout.
    try {
        AdicionarCampo(ALayout);
        return true;
    } catch (const TExceptionRecursoNaoDisponivel &) {
        return false;
    } catch (const TExceptionValidacao &) {
        return false;
    }
}

// Adds nothing here and is called after a title's P, Q and R segments. Lines appended at this
// point must also raise the context's line count, as EscreverRegistro does, or the totals in the
// trailers come out short.
void TOtr_CobBanc_InterfaceArquivoZelnar::GerarSegmentoAdicional(TContextoProprio &, QStringList &) {}

bool TOtr_CobBanc_InterfaceArquivoZelnar::GerarRemessa(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    FControle = &ACobranca;
    // A layout other than these two returns false and leaves Remessa as it was; the two builders
    // clear it themselves.
    switch (ACobranca.fLayoutArquivo) {
    case CobBancLA_CNAB240: return GerarRemessa240(ACobranca, Remessa);
    case CobBancLA_CNAB400: return GerarRemessa400(ACobranca, Remessa);
    default: return false;
    }
}

bool TOtr_CobBanc_InterfaceArquivoZelnar::MesmoBanco(const TOtr_CobBanc_TiTulo &ATitulo) const
{
    const QString &lCodigo = ATitulo.CodigoBanco();
    // The code setter keeps three digits: the formatter is needed only for a code set otherwise.
    if (lCodigo.size() == 3 && FCodigoBanco.size() == 3)
        return lCodigo == FCodigoBanco;
    // Both sides are zero-filled to three digits, so "33" and "033" count as the same bank.
    return T_CBUtil::Formatar(FCodigoBanco, 3, false, u'0') == T_CBUtil::Formatar(lCodigo, 3, false, u'0');
}

// The one place where a record joins the file. Misfits are added to AProblemas and nothing is
// raised for them, so the lines go on being built and the operator later sees the problems
// together.
void TOtr_CobBanc_InterfaceArquivoZelnar::EscreverRegistro(const TLayoutProprio &ALayout, TCobBanc_240_400_BytesTipo ATipo,
                                                           TContextoProprio &AContexto, QStringList &ARemessa,
                                                           TProblemasCnab &AProblemas)
{
    FTipoAtual = ATipo;
    ARemessa.append(MontarRegistroCnab(ALayout.Registro(RegistroCnabDe(ATipo)), AContexto, AProblemas));
    // Raised after the line is built, so a record's sources see the number of lines before it.
    // kLinhas, kLinhasMaisUm and the CNAB 400 sequence depend on that order.
    ++AContexto.Linhas;
}

void TOtr_CobBanc_InterfaceArquivoZelnar::RecusarProblemas(const TProblemasCnab &AProblemas)
{
    // Runs after the trailers, when Remessa is already full. The exception is what keeps those
    // lines from being saved, because it leaves the controller's GerarRemessa before the file is
    // written.
    if (!AProblemas.Vazio())
        throw Exception(AProblemas.Texto(QStringLiteral("Remessa não gerada: há valores que não cabem nos campos do arquivo.")));
}

bool TOtr_CobBanc_InterfaceArquivoZelnar::GerarRemessa240(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    FControle = &ACobranca;
    // The counters belong to the object and are reset here, so values from an earlier run do not
    // leak into this file.
    FReg = 0;
    FContador = 0;
    FSomar = 0;
    Remessa.clear();
    const TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.fTitulos;
    if (lTitulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TOtr_CobBanc_TiTulo &lPrimeiro = lTitulos.GetItem(0);
    // The first title is checked before the headers because it supplies their assignor and account
    // data; the other titles are checked one by one in the loop.
    if (!MesmoBanco(lPrimeiro))
        throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                            .arg(lPrimeiro.fNossoNumero, FCodigoBanco, FNomeBanco));

    const TLayoutProprio &lLayout = Layout(CobBancLA_CNAB240);
    const bool lSantander = FCodigoBanco == u"353" || FCodigoBanco == u"033" || FCodigoBanco == u"008";
    // Up to three segments for each title, plus two headers and two trailers: ten titles reserve
    // 34 lines. It is only a hint, and lines from GerarSegmentoAdicional may go beyond it.
    Remessa.reserve(lTitulos.Count() * 3 + 4);
    TProblemasCnab lProblemas;
    TContextoProprio lContexto(*this, ACobranca);
    lContexto.Titulo = &lPrimeiro;
    EscreverRegistro(lLayout, CobBanc240b_HeaderArquivo, lContexto, Remessa, lProblemas);
    EscreverRegistro(lLayout, CobBanc240b_HeaderLote, lContexto, Remessa, lProblemas);

    for (FReg = 0; FReg < lTitulos.Count(); ++FReg) {
        const TOtr_CobBanc_TiTulo &t = lTitulos.GetItem(FReg);
        if (!MesmoBanco(t))
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(FCodigoBanco, FNomeBanco));
        // FContador holds the earlier titles that got a segment Q, so the result is 1 as long as
        // none was skipped. If the first title went out with segment P alone, the second one gets
        // 1 - 0 + 1 = 2.
        FSomar = FReg - FContador + 1;
        lContexto.Titulo = &t;
        // Has to come before segment P, which writes this number in columns 38 to 57. The digit is
        // cleared along with it so that the previous title's digit is not carried over.
        lContexto.NossoNumeroCompleto = CalcularNossoNumeroCompleto(t);
        lContexto.DigitoNossoNumero.clear();
        EscreverRegistro(lLayout, CobBanc240b_LoteDetalheP, lContexto, Remessa, lProblemas);
        // For the three Santander codes, an instruction on a title already registered goes out as
        // segment P alone. A registration, or any title of another bank, also gets the payer's
        // data.
        if (t.fTipoOcorrencia == kCobBancOcorrenciaRegistro || !lSantander) {
            EscreverRegistro(lLayout, CobBanc240b_LoteDetalheQ, lContexto, Remessa, lProblemas);
            // Segment R is optional: it needs a printed instruction or a fine above zero, and a
            // title with neither ends at segment Q.
            if (t.fImprimeDocInstrucao || t.fValorMoraMulta > Currency())
                EscreverRegistro(lLayout, CobBanc240b_LoteDetalheR, lContexto, Remessa, lProblemas);
            GerarSegmentoAdicional(lContexto, Remessa);
            ++FContador;
        }
    }
    // After the loop the context still points at the last title. The trailers go back to the first
    // one, the same that served the headers.
    lContexto.Titulo = &lPrimeiro;
    EscreverRegistro(lLayout, CobBanc240b_TrailerLote, lContexto, Remessa, lProblemas);
    EscreverRegistro(lLayout, CobBanc240b_TrailerArquivo, lContexto, Remessa, lProblemas);
    RecusarProblemas(lProblemas);
    return true;
}

bool TOtr_CobBanc_InterfaceArquivoZelnar::GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    FControle = &ACobranca;
    FReg = 0;
    Remessa.clear();
    const TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.fTitulos;
    if (lTitulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TLayoutProprio &lLayout = Layout(CobBancLA_CNAB400);
    // One line for each title plus header and trailer, which is exact here because a title never
    // takes a second line in this method.
    Remessa.reserve(lTitulos.Count() + 2);
    TProblemasCnab lProblemas;
    TContextoProprio lContexto(*this, ACobranca);
    lContexto.Titulo = &lTitulos.GetItem(0);
    EscreverRegistro(lLayout, CobBanc400b_Header, lContexto, Remessa, lProblemas);
    for (FReg = 0; FReg < lTitulos.Count(); ++FReg) {
        const TOtr_CobBanc_TiTulo &t = lTitulos.GetItem(FReg);
        // This check also covers the first title, whose header is already in the list by then. The
        // exception leaves the lines built so far in Remessa, so after a failure the list must not
        // be used.
        if (!MesmoBanco(t))
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(FCodigoBanco, FNomeBanco));
        lContexto.Titulo = &t;
        EscreverRegistro(lLayout, CobBanc400b_Detalhe, lContexto, Remessa, lProblemas);
    }
    EscreverRegistro(lLayout, CobBanc400b_Trailer, lContexto, Remessa, lProblemas);
    RecusarProblemas(lProblemas);
    return true;
}

// --- return

QString TOtr_CobBanc_InterfaceArquivoZelnar::LerTexto(QStringView ALinha, int AIndice, int ACount)
{
    // AIndice is a one-based column and TrechoCnab takes the first and last column inclusive,
    // hence the minus one: index 77 with a count of 3 reads columns 77 to 79.
    return TrechoCnab(ALinha, AIndice, AIndice + ACount - 1).trimmed().toString();
}

qint32 TOtr_CobBanc_InterfaceArquivoZelnar::LerInteiro(QStringView ALinha, int AIndice, int ACount)
{
    // The same column arithmetic as LerTexto, but without trimming: the strict reader gets the
    // columns just as they stand in the file.
    return LerInteiroEstritoCnab(TrechoCnab(ALinha, AIndice, AIndice + ACount - 1));
}

Currency TOtr_CobBanc_InterfaceArquivoZelnar::LerValor(QStringView ALinha, int AIndice, int ACount)
{
    return LerValorEstritoCnab(TrechoCnab(ALinha, AIndice, AIndice + ACount - 1));
}

TDateTime TOtr_CobBanc_InterfaceArquivoZelnar::LerData(QStringView ALinha, int AIndice)
{
    return LerDataEstritaCnab(ALinha, AIndice, 4, true);
}

// Wraps a piece of a return line in a Variant whose type follows ATipo. A date takes its length
// from LerData, so ACount has no effect on it.
Variant TOtr_CobBanc_InterfaceArquivoZelnar::GetValorCampo(QStringView ALinha, int AIndice, int ACount,
                                                           TCobBanc_TipoValorCampo ATipo)
{
    switch (ATipo) {
    case CobBancVc_Texto: return Variant(LerTexto(ALinha, AIndice, ACount));
    case CobBancVc_Inteiro: return Variant(int(LerInteiro(ALinha, AIndice, ACount)));
    case CobBancVc_Valor: return Variant(LerValor(ALinha, AIndice, ACount).ToDouble());
    case CobBancVc_Data: return Variant::FromDate(LerData(ALinha, AIndice));
    case CobBancVc_Ocorrencia: {
        // Translates the bank's occurrence code into the program's own number. Several codes may
        // share a target: 3 and 30 both give 15, and 6 and 17 both give 17, so the bank's code
        // cannot be recovered from the result.
        static constexpr std::pair<int, int> kMapa[] = {
            {2, 14},  {3, 15},  {6, 17},  {9, 24},  {12, 33}, {13, 35}, {14, 43}, {17, 17},
            {19, 48}, {20, 50}, {23, 58}, {24, 59}, {25, 49}, {26, 16}, {27, 41}, {28, 71},
            {30, 15}, {36, 37}, {37, 39}, {43, 70}, {44, 31}, {45, 42},
        };
        const int lCodigo = LerInteiro(ALinha, AIndice, ACount);
        for (const auto &[lDe, lPara] : kMapa)
            if (lDe == lCodigo)
                return Variant(static_cast<unsigned int>(lPara));
        // A code missing from the map becomes 73, so an unknown occurrence does not stop the
        // reading of the file.
        return Variant(73u);
    }
    }
    // A type without a case above gives an empty Variant.
    return Variant();
}

QString TOtr_CobBanc_InterfaceArquivoZelnar::GetDescricaoOcorrencia(const QString &ACodigo)
{
    // Two blanks mean that the field was not filled, so they are answered before the strict number
    // reader sees them. A filled "06" is read as 6 and gives "06-Liquidação Normal".
    if (ACodigo == u"  ")
        return QString();
    return TextoDoCodigo(kOcorrencias, LerInteiro(ACodigo, 1, int(ACodigo.size())));
}

QString TOtr_CobBanc_InterfaceArquivoZelnar::GetDescricaoRejeicao(const QString &ACodigo)
{
    // Same steps as GetDescricaoOcorrencia over the other table: "33" gives "33-Nosso número já
    // existente", and codes 67 to 79 give an empty text because the list has none of them.
    if (ACodigo == u"  ")
        return QString();
    return TextoDoCodigo(kRejeicoes, LerInteiro(ACodigo, 1, int(ACodigo.size())));
}

bool TOtr_CobBanc_InterfaceArquivoZelnar::LerRetorno(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    FControle = &ACobranca;
    // A file that fails part-way must not leave half of its titles to be matched and
    // logged: the list the caller had comes back.
    TOtr_CobBanc_TiTuloList lAnterior = std::move(ACobranca.fTitulos);
    // A moved-from list is valid but its content is not guaranteed, so it is emptied explicitly
    // before the readers add to it.
    ACobranca.fTitulos.Clear();
    try {
        if (Retorno.isEmpty())
            throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
        // The first line alone decides the layout. Its length is recorded in fLayoutArquivo before
        // the reader runs, so a failed read still shows which layout was tried.
        const qsizetype lTamanho = Retorno.first().size();
        if (lTamanho == 240) {
            ACobranca.fLayoutArquivo = CobBancLA_CNAB240;
            LerRetorno240(ACobranca, Retorno);
        } else if (lTamanho == 400) {
            ACobranca.fLayoutArquivo = CobBancLA_CNAB400;
            LerRetorno400(ACobranca, Retorno);
        } else {
            ACobranca.fLayoutArquivo = CobBancLA_Outro;
            throw Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(lTamanho));
        }
    } catch (...) {
        // Only the titles come back. The layout, and any date or file number already read, stay as
        // the failed attempt left them.
        ACobranca.fTitulos = std::move(lAnterior);
        throw;
    }
    return true;
}

// Shared checks for a CNAB 240 return, ending with the file's date and number in the controller.
// The order counts: the length is tested before columns 143 and 8 are indexed, and the
// controller's fields are filled only after the checks have passed, except for the cleared titles
// and the layout.
void TOtr_CobBanc_InterfaceArquivoZelnar::ConferirRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno,
                                                             bool ANumeroNoLote)
{
    FReg = 0;
    ACobranca.fTitulos.Clear();
    if (Retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const QString &lHeader = Retorno.first();
    if (lHeader.size() != 240) {
        ACobranca.fLayoutArquivo = CobBancLA_Outro;
        throw Exception(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(lHeader.size()));
    }
    ACobranca.fLayoutArquivo = CobBancLA_CNAB240;
    if (lHeader.at(142) != u'2')
        throw Exception(ACobranca.fNomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    // An exact comparison with no zero-filling, unlike MesmoBanco, so FCodigoBanco has to hold its
    // three digits here.
    if (QStringView(lHeader).left(3) != FCodigoBanco)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(FCodigoBanco, FNomeBanco));
    if (lHeader.at(7) != u'0')
        throw Exception(QStringLiteral("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    // value(1) gives an empty string when there is no second line, so a file with a header alone
    // ends in the message below and not in an index out of range.
    const QString lLote = Retorno.value(1);
    if (TrechoCnab(lLote, 9, 11) != u"T01")
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    // The date comes from the lot header, columns 192 to 199, the same place where the remittance
    // writes it.
    ACobranca.fDataArquivo = LerCampoRetornoCnab(lLote, 2, "DataGravacao", 192, 199, TLeituraCnab::DataDDMMYYYYEstrita).Data;
    // Some returns carry the number in the lot header and others in the file header, and
    // ANumeroNoLote says which to read. Both ranges match the columns where the remittance tables
    // write kNumeroArquivo.
    ACobranca.fNumeroArquivo =
        qint32(ANumeroNoLote ? LerCampoRetornoCnab(lLote, 2, "NumeroArquivo", 184, 191, TLeituraCnab::InteiroEstrito).Inteiro
                             : LerCampoRetornoCnab(lHeader, 1, "NumeroArquivo", 158, 163, TLeituraCnab::InteiroEstrito).Inteiro);
}

// The CNAB 400 counterpart. It stops after recognising the file and the bank: date and file number
// are not read here and keep the values they had.
void TOtr_CobBanc_InterfaceArquivoZelnar::ConferirRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    FReg = 0;
    ACobranca.fTitulos.Clear();
    if (Retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const QString &lHeader = Retorno.first();
    if (lHeader.size() != 400) {
        ACobranca.fLayoutArquivo = CobBancLA_Outro;
        throw Exception(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(lHeader.size()));
    }
    ACobranca.fLayoutArquivo = CobBancLA_CNAB400;
    if (QStringView(lHeader).left(19) != u"02RETORNO01COBRANCA")
        throw Exception(ACobranca.fNomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    // The same three columns from which the controller took the code to choose this interface, so
    // the check matters most when the reader is called directly.
    if (TrechoCnab(lHeader, 77, 79) != FCodigoBanco)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(FCodigoBanco, FNomeBanco));
}

QString TOtr_CobBanc_InterfaceArquivoZelnar::DigitoCodigoBarra(const QString &ACodigoSemDigito)
{
    // Remainders 0 and 1 would give 11 and 10, two digits for one position, so both become "1". A
    // remainder of 4 gives 7, and as 10 gives 1, the digit is never zero.
    const int lResto = T_CBUtil::Modulo11(ACodigoSemDigito, 9, true).toInt();
    return lResto <= 1 ? QStringLiteral("1") : QString::number(11 - lResto);
}

QString TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(const Currency &AValor)
{
    // Two decimals are forced and then only the digits are kept, so separators do not matter:
    // 1,234.56 becomes "123456" and finally "0000123456". The largest amount that fits is
    // 99,999,999.99, which fills all ten digits.
    const QString lCentavos = TPZ_String::GetNumber(FormatCurr(QStringLiteral(",0.00"), AValor));
    // Ten digits of cents: from R$ 100,000,000.00 on the field would keep only the last ten
    // (an amount of zero), and a negative amount would lose its sign.
    if (AValor < Currency() || lCentavos.size() > 10)
        RecusarValorCodigoBarras(AValor);
    return T_CBUtil::Formatar(lCentavos, 10, false, u'0');
}

// Rearranges the 44 digits of a barcode into the typed line of 47; the three extra digits are the
// check digits of the first three fields. The barcode must be complete, since a shorter one would
// just yield shorter pieces.
QString TOtr_CobBanc_InterfaceArquivoZelnar::LinhaDigitavel(const QString &ACodigoBarra)
{
    // Index 19 is position 20, where the 25 digits left to the bank begin. They are split 5, 10
    // and 10 over the three fields.
    const QString lLivre = ACodigoBarra.mid(19, 25);
    // Bank code, currency digit and five free digits make nine, so this field has ten with its
    // check digit while the other two have eleven.
    const QString lCampo1 = ACodigoBarra.left(4) + lLivre.left(5);
    const QString lCampo2 = lLivre.mid(5, 10);
    const QString lCampo3 = lLivre.mid(15, 10);
    const QString c1 = lCampo1 + T_CBUtil::Modulo10(lCampo1);
    const QString c2 = lCampo2 + T_CBUtil::Modulo10(lCampo2);
    const QString c3 = lCampo3 + T_CBUtil::Modulo10(lCampo3);
    // A dot follows the fifth digit of each of the three fields. Then come the barcode's own check
    // digit, from position 5, and the 14 digits of due date factor and amount, which carry no
    // extra digit.
    return c1.left(5) + u'.' + c1.mid(5) + u' ' + c2.left(5) + u'.' + c2.mid(5) + u' ' + c3.left(5) + u'.' + c3.mid(5) +
           u' ' + ACodigoBarra.mid(4, 1) + u' ' + ACodigoBarra.mid(5, 14);
}
