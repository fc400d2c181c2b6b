/*
 * Produces Itaú's nosso número digit, barcode and typed line, and describes its CNAB 240 and CNAB
 * 400 files. For 240, a table of replacement fields adapts the generic layout; for 400, the
 * records are defined here in full and GerarRemessa400 writes them as header, detail and optional
 * fine record per title, then trailer. Field sources read the current title from a shared context,
 * so that title must be set before a record is written. Line numbers come from the context's line
 * count, and field problems are gathered and refused at the end. Return files are read through
 * position tables, with a final step that completes the title.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Itau.h"

#include "boleto/bancos/CarteirasItau.h"
#include "boleto/cnab/AuxiliaresCnab.h"

#include "Exception.h"
#include "TPZ_Numeric.h"
#include "boleto/cnab/TTextoCnab.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/FontesProprias.h"

using namespace Cnab;

namespace {

using namespace FontesProprias;

using namespace PreenchimentoCnab;

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentoItau240[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"18", 7}, {"31", 12}, {"10", 13}, {"66", 14},
};
// The code comes from the table, not from arithmetic on the kind: kind 7 gives "18" and kind 12
// gives "31". The complete nosso número goes along with the title.
QString MovimentoItau240(const TContextoProprio &c) { return MovimentoRemessa(kMovimentoItau240, c.T(), c.NossoNumeroCompleto); }

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kOcorrenciaItau400[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"31", 12},
};
// Kinds 7, 13 and 14 have a code in the 240 table but no entry here. Unlike the 240 version, this
// passes the title's own number, not the complete one.
QString OcorrenciaItau400(const TOtr_CobBanc_TiTulo &t) { return MovimentoRemessa(kOcorrenciaItau400, t, t.fNossoNumero); }

// Serves both file formats. A kind without a code of its own goes out as "99" instead of raising.
QString EspecieItau(TCtaCorrenteEspecieTitulo AEspecie)
{
    switch (AEspecie) {
    case TEspT_DM_DuplicatMercant: return QStringLiteral("01");
    case TEspT_NP_NotaPromissoria: return QStringLiteral("02");
    case TEspT_NS_NotaSeguro: return QStringLiteral("03");
    case TEspT_ME_MensalidadeEscolar: return QStringLiteral("04");
    case TEspT_RC_Recibo: return QStringLiteral("05");
    case TEspT_DSD_DuplicatServico: return QStringLiteral("08");
    case TEspT_LC_LetraCambio: return QStringLiteral("09");
    case TEspT_ND_NotaDebit: return QStringLiteral("13");
    case TEspT_DD_DocDivida: return QStringLiteral("15");
    case TEspT_EncargCondominais: return QStringLiteral("16");
    default: return QStringLiteral("99");
    }
}

// Anything that is neither an individual nor a company becomes "03". The return table does the
// reverse: "01" and "02" are recognised and another text is read as the remaining type.
QString InscricaoItau(TCobBanc_TipoInscricao ATipo)
{
    switch (ATipo) {
    case CobBancTi_PessoaFisica: return QStringLiteral("01");
    case CobBancTi_PessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
    }
}

// The comparison is exact, without trimming, and three portfolios have a letter or digit of their
// own. Another portfolio, such as "109", gives "I".
QString CarteiraItau400(const QString &ACarteira)
{
    if (ACarteira == u"147")
        return QStringLiteral("E");
    if (ACarteira == u"150")
        return QStringLiteral("U");
    if (ACarteira == u"191")
        return QStringLiteral("1");
    return QStringLiteral("I");
}

// Days to protest as a whole number; a text that is none counts as no protest.
int DiasProtesto(const TOtr_CobBanc_TiTulo &t)
{
    // Blanks around the number are accepted, so " 5 " gives 5, while an empty text or "5.5" gives
    // 0. A negative number is returned as it is, which is why the callers test for less than 1 and
    // not for zero.
    bool lOk = false;
    const int lDias = t.fDiasParaProtesto.trimmed().toInt(&lOk);
    return lOk ? lDias : 0;
}

// The amount is rounded to two decimals before the test, so one that rounds to zero cents counts
// as no interest.
bool ComJuros(const TOtr_CobBanc_TiTulo &t) { return TPZ_Numeric::Arredondar(t.fValorMoraJuros.ToDouble(), 2, true) > 0; }

// Zero stands for no date and must stay zero; going back a day from it would turn an absent date
// into a real value.
TDateTime VesperaDe(TDateTime AData) { return AData == 0 ? 0 : IncDay(AData, -1); }

// --- CNAB 240 fields of Itaú

constexpr TFonteProprio kAgencia4{"CodigoAgencia", [](const TContextoProprio &c) -> TValorCnab {
    // One zero and four positions of agency make the five of the agency fields, such as 53 to 57
    // in the file header. The field is written as stored, so the width has to be right here.
    return NumeroNoCampo(c, c.Conta().fCodigoAgencia, 4, "CodigoAgencia", QLatin1StringView("0"));
}};
constexpr TFonteProprio kConta5{"NumeroConta", [](const TContextoProprio &c) -> TValorCnab {
    // Seven zeros and five positions of account make the twelve of the account fields, such as 59
    // to 70 in the file header.
    return NumeroNoCampo(c, c.Conta().fNumeroConta, 5, "NumeroConta", QLatin1StringView("0000000"));
}};
constexpr TFonteProprio kMovimento{"TipoOcorrencia", [](const TContextoProprio &c) -> TValorCnab {
    return MovimentoItau240(c);
}};
constexpr TFonteProprio kNossoNumero{"NossoNumero", [](const TContextoProprio &c) -> TValorCnab { return c.T().fNossoNumero; }};
constexpr TFonteProprio kDigitoNossoNumero{"NossoNumero (dígito)", [](const TContextoProprio &c) -> TValorCnab {
    // Goes through the interface, so the digit in the file is calculated by the same method that
    // the printed number uses.
    return c.Interface.CalcularDigitoNossoNumero(c.T());
}};
constexpr TFonteProprio kEspecie{"EspecieDocumento", [](const TContextoProprio &c) -> TValorCnab {
    return EspecieItau(c.T().fEspecieDocumento);
}};
// Without interest the date is left out, whatever the title holds in it.
constexpr TFonteProprio kDataJuros{"DataMoraJuros", [](const TContextoProprio &c) -> TValorCnab {
    // Itaú counts interest from the day after the date it is given.
    return TValorCnab::Data(ComJuros(c.T()) ? VesperaDe(c.T().fDataMoraJuros) : 0);
}};
constexpr TFonteProprio kCodigoBaixa{"DiasParaBaixa (código)", [](const TContextoProprio &c) -> TValorCnab {
    // Depends on the text being present, not on its value: "15" gives code 1 and so does "0",
    // while an empty text gives code 0.
    return c.T().fDiasParaBaixa.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
}};
constexpr TFonteProprio kDiasBaixa{"DiasParaBaixa", [](const TContextoProprio &c) -> TValorCnab {
    return c.T().fDiasParaBaixa;
}};
// The number of titles, not of records, even though a title takes several segments in the 240
// file.
constexpr TFonteProprio kTitulos{"títulos da remessa", [](const TContextoProprio &c) -> TValorCnab {
    return c.Controle.fTitulos.Count();
}};

// clang-format off
constexpr TCampoProprio kArq33[] = {{33, 52, Brancos}};
constexpr TCampoProprio kArq53[] = {{53, 57, Alfa, kAgencia4, ComoGuardado}};
constexpr TCampoProprio kArq58[] = {{58, 58, Brancos}};
constexpr TCampoProprio kArq59[] = {{59, 70, Alfa, kConta5, ComoGuardado}};
constexpr TCampoProprio kArq71[] = {{71, 71, Brancos}};
constexpr TCampoProprio kArq72[] = {{72, 72, R, kDigitoConta}};
constexpr TCampoProprio kArq103[] = {{103, 132, L, "BANCO ITAU SA"}};
constexpr TCampoProprio kArq164[] = {{164, 166, Fixo, "040"}};
constexpr TCampoProprio kArq223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kLote14[] = {{14, 16, Fixo, "030"}};
constexpr TCampoProprio kLote34[] = {{34, 53, Brancos}};
constexpr TCampoProprio kLote54[] = {{54, 58, Alfa, kAgencia4, ComoGuardado}};
constexpr TCampoProprio kLote59[] = {{59, 59, Brancos}};
constexpr TCampoProprio kLote60[] = {{60, 71, Alfa, kConta5, ComoGuardado}};
constexpr TCampoProprio kLote72[] = {{72, 72, Brancos}};
constexpr TCampoProprio kLote73[] = {{73, 73, R, kDigitoConta}};
// Used by segments P, Q and R alike, so the records of one title agree on the movement.
constexpr TCampoProprio kP16[] = {{16, 17, R, kMovimento}};
constexpr TCampoProprio kP18[] = {{18, 22, Alfa, kAgencia4, ComoGuardado}};
constexpr TCampoProprio kP23[] = {{23, 23, Brancos}};
constexpr TCampoProprio kP24[] = {{24, 35, Alfa, kConta5, ComoGuardado}};
constexpr TCampoProprio kP36[] = {{36, 36, Brancos}};
constexpr TCampoProprio kP37[] = {{37, 37, R, kDigitoConta}};
// Divides the generic layout's single 20-position number into portfolio (3), number (8), digit (1)
// and blanks (8). The parts must go on adding up to 20, or the following fields would move.
constexpr TCampoProprio kP38[] = {
    {38, 40, R,       kCarteira},
    {41, 48, R,       kNossoNumero},
    {49, 49, R,       kDigitoNossoNumero},
    {50, 57, Brancos},
};
constexpr TCampoProprio kP58[] = {{58, 58, Fixo, "0"}};
constexpr TCampoProprio kP59[] = {{59, 59, Fixo, "0"}};
constexpr TCampoProprio kP60[] = {{60, 60, Fixo, "0"}};
constexpr TCampoProprio kP61[] = {{61, 62, Fixo, "00"}};
// The document number gets ten of the fifteen positions here, and the other five stay blank.
constexpr TCampoProprio kP63[] = {{63, 72, R, kNumeroDocumento}, {73, 77, Brancos}};
constexpr TCampoProprio kP106[] = {{106, 106, Fixo, "0"}};
constexpr TCampoProprio kP107[] = {{107, 108, R, kEspecie}};
constexpr TCampoProprio kP118[] = {{118, 118, Fixo, "0"}};
constexpr TCampoProprio kP119[] = {{119, 126, Data("ddmmyyyy"), kDataJuros}};
constexpr TCampoProprio kP142[] = {{142, 142, Fixo, "0"}};
constexpr TCampoProprio kP224[] = {{224, 224, R, kCodigoBaixa}};
// Itaú takes the days in two positions; the fixed zero fills the third, so the fields from 228 on
// keep their places.
constexpr TCampoProprio kP225[] = {{225, 226, R, kDiasBaixa}, {227, 227, Fixo, "0"}};
constexpr TCampoProprio kP228[] = {{228, 229, Fixo, "00"}};
constexpr TCampoProprio kP230[] = {{230, 239, Zeros}};
// The payer's name has 30 positions and ten blanks follow, together covering 34 to 73.
constexpr TCampoProprio kQ34[] = {{34, 63, L, kNomeSacado}, {64, 73, Brancos}};
constexpr TCampoProprio kR42[] = {{42, 65, Zeros}};
// Replaces the rest of the segment, from 180 through 240, in eight adjoining pieces.
constexpr TCampoProprio kR180[] = {
    {180, 199, Brancos},
    {200, 207, Zeros},
    {208, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo, "0"},
    {232, 240, Brancos},
};
constexpr TCampoProprio kTL24[] = {{24, 29, R, kTitulos}};
constexpr TCampoProprio kTL116[] = {{116, 123, Zeros}};
constexpr TCampoProprio kTA30[] = {{30, 35, Zeros}};

using enum TTipoRegistroCnab;
// The number in an entry is the position where its replacement starts and matches the first field
// it brings in. A replacement may hold several fields, as at 38 and 180, but together they have to
// cover an unbroken range.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kArq33},   {HeaderArquivo, 53, kArq53},   {HeaderArquivo, 58, kArq58},
    {HeaderArquivo, 59, kArq59},   {HeaderArquivo, 71, kArq71},   {HeaderArquivo, 72, kArq72},
    {HeaderArquivo, 103, kArq103}, {HeaderArquivo, 164, kArq164}, {HeaderArquivo, 223, kArq223},
    {HeaderLote, 14, kLote14},     {HeaderLote, 34, kLote34},     {HeaderLote, 54, kLote54},
    {HeaderLote, 59, kLote59},     {HeaderLote, 60, kLote60},     {HeaderLote, 72, kLote72},
    {HeaderLote, 73, kLote73},
    {SegmentoP, 16, kP16},   {SegmentoP, 18, kP18},   {SegmentoP, 23, kP23},   {SegmentoP, 24, kP24},
    {SegmentoP, 36, kP36},   {SegmentoP, 37, kP37},   {SegmentoP, 38, kP38},   {SegmentoP, 58, kP58},
    {SegmentoP, 59, kP59},   {SegmentoP, 60, kP60},   {SegmentoP, 61, kP61},   {SegmentoP, 63, kP63},
    {SegmentoP, 106, kP106}, {SegmentoP, 107, kP107}, {SegmentoP, 118, kP118}, {SegmentoP, 119, kP119},
    {SegmentoP, 142, kP142}, {SegmentoP, 224, kP224}, {SegmentoP, 225, kP225}, {SegmentoP, 228, kP228},
    {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kP16},   {SegmentoQ, 34, kQ34},
    {SegmentoR, 16, kP16},   {SegmentoR, 42, kR42},   {SegmentoR, 180, kR180},
    {TrailerLote, 24, kTL24}, {TrailerLote, 116, kTL116},
    {TrailerArquivo, 30, kTA30},
};
// clang-format on

// --- CNAB 400

constexpr TFonteProprio kAgencia400{"CodigoAgencia", [](const TContextoProprio &c) -> TValorCnab {
    // Passed without a width or leading zeros of its own, unlike the 240 source; the field at 27
    // to 30 or 18 to 21 sizes it.
    return c.Conta().fCodigoAgencia;
}};
constexpr TFonteProprio kConta400{"NumeroConta", [](const TContextoProprio &c) -> TValorCnab { return c.Conta().fNumeroConta; }};
constexpr TFonteProprio kInscricaoCedente{"Cedente.TipoInscricao", [](const TContextoProprio &c) -> TValorCnab {
    return InscricaoItau(c.Cedente().fTipoInscricao);
}};
constexpr TFonteProprio kCodigoCarteira{"Carteira (código)", [](const TContextoProprio &c) -> TValorCnab {
    return CarteiraItau400(c.T().fCarteira);
}};
constexpr TFonteProprio kOcorrencia{"TipoOcorrencia", [](const TContextoProprio &c) -> TValorCnab {
    return OcorrenciaItau400(c.T());
}};
constexpr TFonteProprio kInstrucao{"DiasParaProtesto (instrução)", [](const TContextoProprio &c) -> TValorCnab {
    // Fewer than one day means no protest and gives "10". Otherwise the kind of day decides: 5
    // business days give "35", and 5 days of another kind give "34".
    if (DiasProtesto(c.T()) < 1)
        return QStringLiteral("10");
    return c.T().fTipoDiasProtesto == TpDiaProt_Util ? QStringLiteral("35") : QStringLiteral("34");
}};
constexpr TFonteProprio kValorJuros{"ValorMoraJuros", [](const TContextoProprio &c) -> TValorCnab { return c.T().fValorMoraJuros; }};
constexpr TFonteProprio kDataDesconto{"DataDesconto", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(c.T().fDataDesconto);
}};
constexpr TFonteProprio kValorDesconto{"ValorDesconto", [](const TContextoProprio &c) -> TValorCnab { return c.T().fValorDesconto; }};
constexpr TFonteProprio kInscricaoSacado{"Sacado.TipoInscricao", [](const TContextoProprio &c) -> TValorCnab {
    return InscricaoItau(c.Sacado().fTipoInscricao);
}};
constexpr TFonteProprio kEndereco{"Sacado.Endereco", [](const TContextoProprio &c) -> TValorCnab {
    const TOtr_CobBanc_Endereco &e = c.Sacado().fEndereco;
    // The commas are written even when a part is empty: street "Rua A", number "10" and no
    // complement give "Rua A,10,".
    return e.fRua + u',' + e.fNumero + u',' + e.fComplemento;
}};
constexpr TFonteProprio kBairro{"Sacado.Bairro", [](const TContextoProprio &c) -> TValorCnab { return c.Sacado().fEndereco.fBairro; }};
constexpr TFonteProprio kCEP{"Sacado.CEP", [](const TContextoProprio &c) -> TValorCnab { return c.Sacado().fEndereco.fCEP; }};
constexpr TFonteProprio kCidade{"Sacado.Cidade", [](const TContextoProprio &c) -> TValorCnab { return c.Sacado().fEndereco.fCidade; }};
constexpr TFonteProprio kEstado{"Sacado.Estado", [](const TContextoProprio &c) -> TValorCnab { return c.Sacado().fEndereco.fEstado; }};
// The day before the stored date, by the same rule of the bank as in the 240 file, but here
// without asking whether there is interest; an absent date stays absent.
constexpr TFonteProprio kVesperaJuros{"DataMoraJuros", [](const TContextoProprio &c) -> TValorCnab {
    return TValorCnab::Data(VesperaDe(c.T().fDataMoraJuros));
}};
// Makes the same test as the instruction code at 157, so "00" goes with instruction "10".
// Otherwise the title's own text is written, not the converted number.
constexpr TFonteProprio kDiasProtesto{"DiasParaProtesto", [](const TContextoProprio &c) -> TValorCnab {
    return DiasProtesto(c.T()) < 1 ? QStringLiteral("00") : c.T().fDiasParaProtesto;
}};

// clang-format off
constexpr TCampoProprio kHeader400[] = {
    {  1,   1, Fixo,    "0"},
    {  2,   2, Fixo,    "1"},
    {  3,   9, Fixo,    "REMESSA"},
    { 10,  11, Fixo,    "01"},
    { 12,  26, L,       "COBRANCA"},
    { 27,  30, R,       kAgencia400},
    { 31,  32, Fixo,    "00"},
    { 33,  37, R,       kConta400},
    { 38,  38, R,       kDigitoConta},
    { 39,  46, Brancos},
    { 47,  76, L,       kNomeCedente},
    { 77,  79, Fixo,    "341"},
    { 80,  94, L,       kNomeBanco},
    { 95, 100, Data("ddmmyy"), kDataProcessamento},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Positions start at 1, include both ends and run without a gap to 400; changing one width means
// moving what follows. Portfolio appears twice, as its number at 84 and as its one-character code
// at 108.
constexpr TCampoProprio kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, R,       kInscricaoCedente},
    {  4,  17, R,       kDocumentoCedente},
    { 18,  21, R,       kAgencia400},
    { 22,  23, Fixo,    "00"},
    { 24,  28, R,       kConta400},
    { 29,  29, R,       kDigitoConta},
    { 30,  33, Brancos},
    { 34,  37, Fixo,    "0000"},
    { 38,  62, L,       kSeuNumero},
    { 63,  70, R,       kNossoNumero},
    { 71,  83, Zeros},
    { 84,  86, R,       kCarteira},
    { 87, 107, Brancos},
    {108, 108, Alfa,    kCodigoCarteira, ComoGuardado},
    {109, 110, R,       kOcorrencia},
    {111, 120, L,       kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "341"},
    {143, 147, Fixo,    "00000"},
    {148, 149, R,       kEspecie},
    {150, 150, R,       kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, R,       kInstrucao},
    {159, 160, Brancos},
    {161, 173, Valor(2), kValorJuros},
    {174, 179, Data("ddmmyy"), kDataDesconto},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, R,       kInscricaoSacado},
    {221, 234, R,       kDocumentoSacado},
    {235, 264, L,       kNomeSacado},
    {265, 274, Brancos},
    {275, 314, L,       kEndereco},
    {315, 326, L,       kBairro},
    {327, 334, R,       kCEP},
    {335, 349, L,       kCidade},
    {350, 351, L,       kEstado},
    {352, 381, Brancos},
    {382, 385, Brancos},
    {386, 391, Data("ddmmyy"), kVesperaJuros},
    {392, 393, R,       kDiasProtesto},
    {394, 394, Brancos},
    {395, 400, R,       kSequencia},
};
// Follows the detail of the title it belongs to and carries the fine in 13 positions with two
// implied decimals: 12.50 is written as 0000000001250. The date is the due date, with a four-digit
// year, unlike the six-position dates of the detail.
constexpr TCampoProprio kMulta400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,   2, Fixo,    "1"},
    {  3,  10, Data("ddmmyyyy"), kVencimento},
    { 11,  23, Valor(2), kValorMulta},
    { 24, 394, Brancos},
    {395, 400, R,       kSequencia},
};
// Carries nothing but its type and the last sequence number, so that number must count any fine
// records too.
constexpr TCampoProprio kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, R,       kSequencia},
};
// Decides whether a title gets its second line. A fine of zero or less gives none, so the number
// of lines per title varies.
bool ComMulta(const TContextoProprio &c) { return c.T().fValorMoraMulta > Currency(); }
// The header has its sequence fixed at 000001; the other records take the lines written so far
// plus one. One title with a fine gives 1 for the header, 2 for the detail, 3 for the fine and 4
// for the trailer.
constexpr TRegistroProprio kRegistros400[] = {
    {HeaderArquivo, 400, kHeader400},
    {Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm},
    {Detalhe2, 400, kMulta400, ComMulta, TSequenciaCnab::LinhaMaisUm},
    {TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm},
};
// clang-format on

constexpr std::pair<int, const char *> kMotivos[] = {
    {3, "AG. Cobradora - Não foi possivel atribuir a agência pelo CEP ou CEP invalido."},
    {4, "Estado - Sigla do Estado Inválida."},
    {5, "Data Vencimento - Prazo da Operação menor que prazo minimo ou maior que o maximo."},
    {8, "Nome do Sacado - Não informado ou deslocado."},
    {9, "Agência/Conta - Agência Encerrada."},
    {10, "Logradouro - Não informado ou deslocado."},
    {11, "CEP - CEP Não Numerico."},
    {12, "Sacador/avalista - Nome não informado ou Deslocao."},
    {13, "Estado/CEP - CEP incompativel com a sigla do estado."},
    {14, "Nosso Número - Nosso número já registrado."},
    {15, "Nosso Número - Nosso número em duplicidade no mesmo movimento."},
    {18, "Data de Entrada - Data de entrada inválida para operar com esta carteira."},
    {19, "Ocorrência - Ocorrência invalida."},
    {21, "Ag. Cobradora - Carteira não aceita depositária correspondente;\r"
         "              - Estado da Agência diferente do estado do sacado;\r"
         "              - Ag. Cobradora não consta no cadastro ou encerrando."},
    {22, "Carteira - Carteira não permitida."},
    {27, "CNPJ - CNPJ do cedente inapto."},
    {29, "Código Empresa - Categoria da Conta inválida."},
    {35, "Valor do IOF - IOF maior que 5%."},
    {36, "Quantidade de Moeda - Quantidade de moeda incompativel com valor do título."},
    {37, "CNPJ/CPF do Sacado - Não numerico ou igual a zeros."},
    {42, "Nosso Número - Nosso número fora da faixa."},
    {52, "Ag. Cobradora - Empresa não aceita banco correspondente."},
    {53, "Ag. Cobradora - Empresa não aceita banco correspondente - Cobrança Mensagem."},
    {54, "Data de Venct - Banco correspondente - Título com vencimento inferior a 15 dias."},
    {55, "Dep./Bco. Corresp. - CEP não percente a depositária informada."},
    {56, "Dt Vcto/Bco. Corresp. - Vencimento superior a 180 dias da data de entrada."},
    {57, "Data de Vencimento - CEP só depositária Banco do Brasil com vencimento inferior a 8 dias."},
    {60, "Abatimento - Valor do abatimento inválido."},
    {61, "Juros de Mora - Juros de mora maior que o permitido."},
    {62, "Desconto - Valor do desconto maior que o valor do titulo."},
    {63, "Desconto de Antecipacao - Valor da importância por dia de desconto (IDD) não permitido."},
    {64, "Emissão do Titulo - Data de Emissão do título inválida."},
    {65, "Taxa Financto - Taxa Inválida."},
    {66, "Data de Vencimento - Inválida/Fora de prazo de operação."},
    {67, "Valor/Quantidade - Valor do título/quantidade de moeda inválido."},
    {68, "Carteira - Carteira inválida."},
    {98, "Flash inválido - Registro mensagem sem flash cadastrado ou flash informado diferente do cadastrado."},
    {99, "Flash inválido - Conta de cobrança com flash cadastrado e sem registro de mensagem correspondente."},
};

}  // namespace

// Stands outside the unnamed namespace, so it has external linkage. The layout is built on the
// first call, and the reference stays valid for the rest of the program.
const TLayoutProprio &LayoutItau400()
{
    static const TLayoutProprio lLayout("Itaú CNAB 400", 400, kRegistros400);
    return lLayout;
}

TOtr_CobBanc_IntArq_Itau::TOtr_CobBanc_IntArq_Itau()
{
    FNomeBanco = QStringLiteral("BANCO ITAU S.A.");
    FCodigoBanco = QStringLiteral("341");
}

// Only the 240 layout is made by replacement. The 400 layout is complete in its own tables, so
// another format gets an empty span.
std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_Itau::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

const TLayoutProprio &TOtr_CobBanc_IntArq_Itau::Layout(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB400)
        return LayoutItau400();
    // Any format other than 400 ends here. The merged layout is kept after the first call, so the
    // replacement table is not consulted again.
    static const TLayoutProprio lLayout("Itaú CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

// Agency (4), account (5), portfolio (3) and number (8) make 20 digits: 1234, 56789, 109 and
// 00000012 give 12345678910900000012. The account's own digit is not part of it.
QString TOtr_CobBanc_IntArq_Itau::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    const TOtr_CobBanc_ContaBancaria &c = ATitulo.fCedente.fContaBancaria;
    QString lCompleto;
    lCompleto.reserve(20);
    // The pairs hold references to the title's texts, so nothing is copied. A part is appended in
    // place where possible; when that reports failure, the fallback adds it at the same width,
    // which keeps the order and the total of 20.
    for (const auto &[lValor, lTamanho] : {std::pair<const QString &, int>{c.fCodigoAgencia, 4}, {c.fNumeroConta, 5},
                                          {ATitulo.fCarteira, 3}, {ATitulo.fNossoNumero, 8}})
        if (!AcrescentarFormatadoCnab(lCompleto, lValor, lTamanho, false, u'0'))
            lCompleto += Z(lValor, lTamanho);
    return lCompleto;
}

QString TOtr_CobBanc_IntArq_Itau::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // For certain portfolios the digit covers just portfolio and number, 3 + 8 = 11 digits, with
    // neither agency nor account. The others use the 20 digits of the complete number, so changing
    // agency or account changes their digit.
    if (CarteirasItau::DigitoSemConta(ATitulo.fCarteira))
        return T_CBUtil::Modulo10(Z(ATitulo.fCarteira.trimmed(), 3) + Z(ATitulo.fNossoNumero, 8));
    return T_CBUtil::Modulo10(CalcularNossoNumeroCompleto(ATitulo));
}

QString TOtr_CobBanc_IntArq_Itau::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The number is shown as stored, without zeros added, while the digit is calculated afresh on
    // its filled form.
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + CalcularDigitoNossoNumero(ATitulo);
}

QString TOtr_CobBanc_IntArq_Itau::GetLocalPagamentoPadrao()
{
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO ITAU");
}

namespace {

// The barcode with a blank at the check digit's place.
QString CodigoBarraSemDigito(const TOtr_CobBanc_TiTulo &t, const QString &ADigitoNossoNumero)
{
    // The widths are 3 + 1 + 1 + 4 + 10 + 3 + 8 + 1 + 4 + 5 + 1 + 3 = 44, the blank included. The
    // nosso número digit is the one part of the free field added without a width, so it has to be
    // exactly one character or everything after it shifts.
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    return Z(TPZ_String::GetNumber(c.fBanco.fCodigo), 3) + u'9' + u' ' +
           Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento) + Z(TPZ_String::GetNumber(t.fCarteira), 3) +
           Z(TPZ_String::GetNumber(t.fNossoNumero), 8) + TPZ_String::GetNumber(ADigitoNossoNumero) +
           Z(TPZ_String::GetNumber(c.fCodigoAgencia), 4) + Z(TPZ_String::GetNumber(c.fNumeroConta), 5) +
           Z(TPZ_String::GetNumber(c.fDigitoConta), 1) + QStringLiteral("000");
}

}  // namespace

QString TOtr_CobBanc_IntArq_Itau::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigito(ATitulo, ATitulo.DigitoNossoNumero());
    // The blank has to go first: the check digit is calculated over the 43 remaining characters.
    lCodigo.remove(4, 1);
    return DigitoCodigoBarra(lCodigo);
}

QString TOtr_CobBanc_IntArq_Itau::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigito(ATitulo, ATitulo.DigitoNossoNumero());
    // A second copy loses the blank for the calculation, while the first keeps its 44 positions to
    // receive the result.
    QString lSemDigito = lCodigo;
    lSemDigito.remove(4, 1);
    // Overwrites the blank at index 4 instead of inserting, so the length stays 44. Taking the
    // first character requires a digit text that is not empty.
    lCodigo[4] = DigitoCodigoBarra(lSemDigito).at(0);
    return lCodigo;
}

QString TOtr_CobBanc_IntArq_Itau::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Starts from the barcode the title supplies, so the line is a rearrangement of those digits
    // and does not assemble the parts again.
    return LinhaDigitavel(ATitulo.CodigoBarra());
}

bool TOtr_CobBanc_IntArq_Itau::GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    // Controller and title index are kept in members, not locals, so other methods of the object
    // can tell which title is being written. After the loop the index equals the number of titles.
    FControle = &ACobranca;
    FReg = 0;
    Remessa.clear();
    const TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.fTitulos;
    // Comes after the clearing, so an empty list leaves the caller with an empty remittance and an
    // exception. The header below also relies on it, since it uses title 0.
    if (lTitulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TLayoutProprio &lLayout = LayoutItau400();
    const auto &lMulta = lLayout.Registro(TTipoRegistroCnab::Detalhe2);
    // Room for the largest case: detail and fine for each title plus header and trailer, so 3
    // titles reserve 8 lines.
    Remessa.reserve(lTitulos.Count() * 2 + 2);
    TProblemasCnab lProblemas;
    TContextoProprio lContexto(*this, ACobranca);
    // The header draws on the context for agency, account and assignor, so a title has to be
    // current before the loop starts; the first one represents the whole file.
    lContexto.Titulo = &lTitulos.GetItem(0);
    EscreverRegistro(lLayout, CobBanc400b_Header, lContexto, Remessa, lProblemas);
    for (FReg = 0; FReg < lTitulos.Count(); ++FReg) {
        lContexto.Titulo = &lTitulos.GetItem(FReg);
        EscreverRegistro(lLayout, CobBanc400b_Detalhe, lContexto, Remessa, lProblemas);
        // This record is built and appended directly, so its line must be counted by hand. Without
        // the increment the next detail or the trailer would repeat the fine's sequence number.
        if (lMulta.Emitir(lContexto)) {
            Remessa.append(MontarRegistroCnab(lMulta, lContexto, lProblemas));
            ++lContexto.Linhas;
        }
    }
    // With two titles, the first of them fined, the lines are header 1, detail 2, fine 3, detail 4
    // and trailer 5.
    EscreverRegistro(lLayout, CobBanc400b_Trailer, lContexto, Remessa, lProblemas);
    // Field problems are gathered over the whole file and refused together, not at the first one.
    // The lines are already in Remessa by then, so a caller may use them only after a normal
    // return.
    RecusarProblemas(lProblemas);
    return true;
}

QString TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    // The text is compared as a number, so "03" finds entry 3. A code that reads as 0 means no
    // rejection and gives an empty text, while one absent from the table, such as 2, gives the
    // generic message.
    const int lCodigo = LerInteiro(ACodigo, 1, int(ACodigo.size()));
    if (lCodigo == 0)
        return QString();
    for (const auto &[lNumero, lTexto] : kMotivos)
        if (lNumero == lCodigo)
            return QString::fromUtf8(lTexto);
    return QStringLiteral("Erro desconhecido.");
}

const TRetornoBanco240 *TOtr_CobBanc_IntArq_Itau::RetornoBanco240() const
{
    // Positions of the 240 return, kept in a static so that the pointer handed out stays valid.
    // The reason texts are the ones the 400 return uses.
    static const TRetornoBanco240 lRetorno("Itaú retorno CNAB 240", TPosicoesRetorno240{54, 4, 66, 5, 72, 8, 41, 8, 30, false, false}, &GetDescricaoMotivoRejeicao);
    return &lRetorno;
}

namespace {

using namespace RetornoProprio;

void LerDetalheItau400(C &c, const QString &)
{
    TOtr_CobBanc_TiTulo &t = *c.Titulo;
    // Needs the detail's fields already read. A title that returns without the company's own
    // number is marked here, and the credit date that may be missing is tested below.
    t.fRetornoNossoNumero = t.fSeuNumero.isEmpty();
    // No credit date yet: the occurrence's.
    if (t.fDataCredito == 0)
        t.fDataCredito = t.fDataOcorrencia;
}

}  // namespace

const TRetornoProprio *TOtr_CobBanc_IntArq_Itau::Retorno(TCobBanc_LayoutArquivo ALayout) const
{
    // The 240 return is left to the base class, which has its own way of reading it. In the 400
    // tables below, the first list belongs to the header and the second to the detail; positions
    // differ from the remittance, where the document number is at 111 and not at 117.
    if (ALayout != CobBancLA_CNAB400)
        return TOtr_CobBanc_InterfaceArquivoZelnar::Retorno(ALayout);
    // clang-format off
    static const TRetornoBanco400 lRetorno("Itaú retorno CNAB 400", {
        {109, 113, Leitura::InteiroAparadoEstrito, "NumeroArquivo", [](C &c, Lido &l) { c.Controle.fNumeroArquivo = qint32(l.Inteiro); }},
    }, {
        {  2,   3, Leitura::ComoLido,            "Cedente.TipoInscricao", [](C &c, Lido &l) {
            // The reverse of the remittance's code: a text other than "01" or "02" is accepted and
            // gives the remaining type.
            c.Titulo->fCedente.fTipoInscricao = l.Texto == u"01" ? CobBancTi_PessoaFisica
                                                : l.Texto == u"02" ? CobBancTi_PessoaJuridica : CobBancTi_Outro; }},
        {  4,  17, Leitura::ComoLido,            "Cedente.NumeroCPFCGC", [](C &c, Lido &l) { c.Titulo->fCedente.fNumeroCPFCGC = l.Texto.toString(); }},
        { 38,  62, Leitura::Aparado,             "SeuNumero",       [](C &c, Lido &l) { c.Titulo->fSeuNumero = l.Texto.toString(); }},
        {117, 126, Leitura::Aparado,             "NumeroDocumento", [](C &c, Lido &l) { c.Titulo->fNumeroDocumento = l.Texto.toString(); }},
        {111, 116, Leitura::DataDDMMYYEstrita,   "DataOcorrencia",  [](C &c, Lido &l) { c.Titulo->fDataOcorrencia = l.Data; }},
        {280, 292, Leitura::ValorAparadoEstrito, "ValorOutrosCreditos", [](C &c, Lido &l) { c.Titulo->fValorOutrosCreditos = l.Valor; }},
        { 63,  70, Leitura::ComoLido,            "NossoNumero",     [](C &c, Lido &l) { c.Titulo->fNossoNumero = l.Texto.toString(); }},
        { 18,  21, Leitura::ComoLido,            "CodigoAgencia",   [](C &c, Lido &l) {
            c.Titulo->fCedente.fContaBancaria.fCodigoAgencia = l.Texto.toString(); }},
        { 29,  29, Leitura::ComoLido,            "DigitoConta",     [](C &c, Lido &l) {
            c.Titulo->fCedente.fContaBancaria.fDigitoConta = l.Texto.toString(); }},
        {109, 110, Leitura::ComoLido,            "OcorrenciaOriginal", [](C &c, Lido &l) {
            // The order matters: the return code and the description are both taken from the
            // occurrence stored on this line. The two header positions 109 and 110 mean something
            // else, which is why the lists are separate.
            c.Titulo->fOcorrenciaOriginal = l.Texto.toString();
            c.Titulo->fCodigoRetorno = c.Titulo->fOcorrenciaOriginal;
            c.Titulo->fDescricaoOcorrenciaOriginal = c.Interface.GetDescricaoOcorrencia(c.Titulo->fOcorrenciaOriginal); }},
        {378, 385, Leitura::ComoLido,            "CodigoOcorrencia", [](C &c, Lido &l) { c.Titulo->fCodigoOcorrencia = l.Texto.toString(); }},
        {319, 320, Leitura::ComoLido,            "MotivoRejeicaoComando", [](C &c, Lido &l) {
            // The code is stored first because its description is looked up from the stored text.
            // These are two characters, so one reason is translated per title.
            c.Titulo->fMotivoRejeicaoComando = l.Texto.toString();
            c.Titulo->fDescricaoMotivoRejeicaoComando = GetDescricaoMotivoRejeicao(c.Titulo->fMotivoRejeicaoComando); }},
        { 83,  85, Leitura::ComoLido,            "Carteira",        [](C &c, Lido &l) { c.Titulo->fCarteira = l.Texto.toString(); }},
        {176, 188, Leitura::ValorEstrito,        "ValorDespesaCobranca", [](C &c, Lido &l) { c.Titulo->fValorDespesaCobranca = l.Valor; }},
        {296, 301, Leitura::DataDDMMYYOuVazia,   "DataCredito",     [](C &c, Lido &l) { c.Titulo->fDataCredito = l.Data; }},
        {325, 354, Leitura::ComoLido,            "Sacado.Nome",     [](C &c, Lido &l) { c.Titulo->fSacado.fNome = l.Texto.toString(); }},
    }, &LerDetalheItau400, false, [](C &c, const QString &) {
        // The payment place is not among the fields read, so the title gets the bank's standard
        // text.
        c.Titulo->fLocalPagamento = c.Interface.GetLocalPagamentoPadrao();
    });
    // clang-format on
    return &lRetorno.Retorno();
}
