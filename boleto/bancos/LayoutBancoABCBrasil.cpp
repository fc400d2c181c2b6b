// Banco ABC Brasil's remittance layouts as tables: CNAB 240 with segments P, Q, R, S and Y and the
// lot's totals per collection kind, and CNAB 400 with its detail, guarantor (5), message (2) and
// invoice (4) records.
#include "boleto/bancos/DOZuBancoABCBrasil.h"

#include "TPZ_String.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so these tables may only be used with a context whose Banco really is a
// TDOZuBancoABCBrasil. That holds as long as they are reached through the two layout methods at
// the end, which belong to that class.
const TDOZuBancoABCBrasil &ABC(const TContextoBoleto &c) { return static_cast<const TDOZuBancoABCBrasil &>(c.Banco); }
// These values are worked out by the bank before a record is written, and are read here by
// reference. Records mix them with fields taken straight from the title in the context, so both
// must belong to the same title when a line is produced.
const TDOZuBancoABCBrasil::TValores &V(const TContextoBoleto &c) { return ABC(c).Valores(); }
// Running counts and totals per collection kind, read by the CNAB 240 lot trailer. They have to be
// complete before that trailer is written.
const TDOZuBancoABCBrasil::TGrupos &G(const TContextoBoleto &c) { return ABC(c).Grupos(); }

QString SemAcento(const QString &ATexto) { return TPZ_String::SemAcento(ATexto); }

// An index past the end gives empty text instead of an out-of-range access, so a title with a
// single message line still fills segment S. Negative indexes are not guarded; the tables pass
// constants from 0 up.
QString Linha(const TStringList &ALista, int AIndice) { return AIndice < ALista.Count() ? ALista.Strings(AIndice) : QString(); }
// The same guard for Qt lists. Segment Y relies on it: with no invoice the item is empty, and left
// and mid on an empty string give empty pieces without any further test.
QString Item(const QStringList &ALista, int AIndice) { return AIndice < ALista.size() ? ALista.at(AIndice) : QString(); }

// An invoice slot of the CNAB 400 record 4: without an invoice, 15 blanks and 65 zeros.
QString NFe400(const TContextoBoleto &c, int AIndice)
{
    // A slot is 80 characters: number (15), amount (13), date (8) and key (44). The filler follows
    // the same split, since 13 + 8 + 44 = 65 zeros, and so keeps the following slots in their
    // columns.
    return AIndice < V(c).NFe.size() ? V(c).NFe.at(AIndice) : QString(15, u' ') + QString(65, u'0');
}

// Used for the payer and, once a guarantor is known to have a document, for the guarantor too.
QString TipoPessoa(TDOZuPessoa APessoa)
{
    // Whatever is neither a natural person nor a company becomes 9, including pNenhum.
    // TipoAvalista240 must therefore deal with pNenhum before it calls this function.
    switch (APessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString TipoAvalista240(const TDOZuSacadoAvalista &a)
{
    // The document decides first: without one the answer is 0, whatever person type is set. A
    // document whose type is pNenhum gives a blank, which is why position 154 of segment Q is a
    // text field while the payer's type at position 18 is numeric.
    if (a.CNPJCPF().isEmpty())
        return QStringLiteral("0");
    return a.Pessoa() == pNenhum ? QStringLiteral(" ") : TipoPessoa(a.Pessoa());
}

QString Endereco240(const TDOZuSacado &s)
{
    // The outer trim removes the separating blank when one side is missing: an empty street with
    // number 10 gives "10", and a street without number or complement ends with no trailing blank.
    return (s.Logradouro().trimmed() + u' ' + s.Numero().trimmed() + s.Complemento().trimmed()).trimmed();
}

// A guarantor exists only if it has a document; a name alone does not count. The CNAB 400 detail
// uses this test for both the registration type and the document, so changing it moves the two
// together.
bool TemAvalista(const TDOZuTitulo &t) { return !t.Sacado().SacadoAvalista().CNPJCPF().isEmpty(); }

QString Inscricao400(const TContextoBoleto &c)
{
    // Types 03 and 04 tell the reader that positions 4 to 17 of the detail hold the guarantor's
    // document instead of the assignor's. That field makes the same TemAvalista test, and the two
    // must agree or the type would describe the wrong document. For a guarantor, anything other
    // than pFisica counts as a company.
    if (TemAvalista(c.T()))
        return c.T().Sacado().SacadoAvalista().Pessoa() == pFisica ? QStringLiteral("03") : QStringLiteral("04");
    // Without a guarantor the assignor's own type is sent, as 01 or 02. Here too, whatever is not
    // pFisica is taken as a company.
    return c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02");
}

QString CodigoCarteira400(const QString &ACarteira)
{
    // Two portfolio numbers share each code, so portfolios 4 and 110 both give 4, and 6 and 121
    // both give 6. Other portfolios fall to 0 and raise no error, so a new portfolio needs its own
    // case here.
    switch (Inteiro(ACarteira)) {
    case 4:
    case 110: return QStringLiteral("4");
    case 6:
    case 121: return QStringLiteral("6");
    default: return QStringLiteral("0");
    }
}

// Decides the interest code of segment P: 1 when there is interest, 3 when there is none.
bool ComMora(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }
// Stricter than ComMora: a title with interest but no interest date still gets code 1, but does
// not meet the condition set on the date field.
bool ComDataMora(const TContextoBoleto &c) { return ComMora(c) && c.T().DataMoraJuros() > 0; }
// A discount needs both an amount and a date. If either is missing, segment P sends discount code
// 0 and the condition on its date field is not met. Currency() is the zero amount used for the
// comparison.
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency() && c.T().DataDesconto() > 0; }
// Looks at the percentage alone. In the CNAB 400 detail a fixed-amount penalty is tested before
// this and gives code 1, so the percentage code 2 applies only when the penalty is not a fixed
// amount.
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }
// As with interest, the penalty code depends on the percentage only, while the date field also
// needs a date. A 2% penalty with no date still goes out with code 2.
bool ComDataMulta(const TContextoBoleto &c) { return ComMulta(c) && c.T().DataMulta() > 0; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// This is the number of the record being written, taken from the context. How it is counted is set
// per record in kRegistros240 and kRegistros400. The trailers' totals use the bank's own
// Sequencia() instead.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Anything other than pJuridica is sent as a natural person, whereas Inscricao400 treats anything
// other than pFisica as a company. The two differ for a type that is neither, so one cannot stand
// in for the other.
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pJuridica
                                                                      ? QStringLiteral("2") : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
// The name is cut to 30 characters, the width of its field in both CNAB 240 headers, before
// accents are removed and letters are raised to capitals.
constexpr TFonteBoleto kNomeCedente240 = FONTE("Cedente.Nome", SemAcento(c.Cedente().Nome().left(30)).toUpper());
// The same number goes into six columns of the file header and eight of the lot header, so the
// file header sets the practical limit of 999999.
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
// The moment is read from the context and not from the clock, so the date and time in the file
// header and the date in the lot header describe the same instant, even around midnight.
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
// The number goes without its check digit, which follows in a field of its own in segment P and in
// the CNAB 400 detail. Only positions 196 to 220 of segment P carry the two joined.
constexpr TFonteBoleto kNossoNumero = FONTE("NossoNumero", c.T().NossoNumero());
constexpr TFonteBoleto kDigito = VALOR(Digito);
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorMoraJuros = FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()));
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()).trimmed());
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()).trimmed());
// Identifies the assignor in CNAB 400, in both the header and each title's detail. CNAB 240 uses
// the agreement, kConvenio, for that purpose.
constexpr TFonteBoleto kCodigoTransmissao = FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao());

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "24600000"},
    {  9,  17, Brancos},
    { 18,  18, Num,     kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Alfa,    kConvenio},
    { 53,  72, Alfa,    kConvenio},
    { 73, 102, Alfa,    kNomeCedente240},
    {103, 132, Alfa,    "BANCO ABC BRASIL"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Fixo,    "040"},
    {167, 171, Zeros},
    {172, 240, Brancos},
};
// The document takes 15 columns here against 14 in the file header, so the agreement and name that
// follow start one column later (34, 54 and 74 instead of 33, 53 and 73). The opening constant is
// exactly 16 characters, its two inner blanks included.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,  16, Fixo,    "24600011R01  030"},
    { 17,  17, Brancos},
    { 18,  18, Num,     kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Alfa,    kConvenio},
    { 54,  73, Alfa,    kConvenio},
    { 74, 103, Alfa,    kNomeCedente240},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
// Columns 1 to 17 are the same in all five segments apart from the letter. Keeping them in one
// macro means the lot, the numbering and the movement code cannot drift apart between the segments
// of a title.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   8, Fixo,    "24600013"},                             \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Num,     kMovimento}
// Fields must cover columns 1 to 240 in order, with no gap or overlap. Interest, discount, protest
// and write-off each start with a code that says how to read the columns after it, so a change to
// a code must be matched by its dates, amounts or days. Amounts use two decimals: 150.00 fills
// positions 86 to 100 as 000000000015000.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  37, Alfa,    kConvenio},
    { 38,  38, Fixo,    "5"},
    { 39,  43, Zeros},
    { 44,  46, Num,     FONTE("Cedente.Modalidade", c.Cedente().Modalidade())},
    { 47,  56, Num,     kNossoNumero},
    { 57,  57, Num,     kDigito},
    { 58,  58, Num,     VALOR(Carteira240)},
    { 59,  61, Fixo,    "122"},
    { 62,  62, Num,     FONTE("Cedente.IdentDistribuicao", c.Cedente().IdentDistribuicao() == tbBancoDistribui
                                                               ? QStringLiteral("1") : QStringLiteral("2"))},
    { 63,  77, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 108, Fixo,    "00000002"},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     FONTE("CodigoMora", ComMora(c) ? QStringLiteral("1") : QStringLiteral("3"))},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComDataMora},
    {127, 141, Valor(2), kValorMoraJuros},
    {142, 142, Num,     FONTE("CodigoDesconto", ComDesconto(c) ? QStringLiteral("1") : QStringLiteral("0"))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDesconto},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("NossoNumero", c.T().NossoNumero() + V(c).Digito)},
    {221, 221, Num,     VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 224, Num,     VALOR(Baixa)},
    {225, 227, Num,     VALOR(DiasBaixa)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// The postal code is split over two fields, the first five digits and then the last three:
// 12345678 goes as 12345 and 678. The guarantor's type, document and name are always part of this
// segment, and the type is 0 when there is no document.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Num,     FONTE("Sacado.Pessoa", TipoPessoa(c.T().Sacado().Pessoa()))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado().trimmed())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", Endereco240(c.T().Sacado()))},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},
    {129, 133, Num,     FONTE("Sacado.CEP", ParteCEP(c.T().Sacado().CEP(), 0, 5))},
    {134, 136, Num,     FONTE("Sacado.CEP", ParteCEP(c.T().Sacado().CEP(), 5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", TipoAvalista240(c.T().Sacado().SacadoAvalista())), ComoGuardado},
    {155, 169, Num,     kDocumentoAvalista},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// The penalty is a percentage with four decimals, unlike the amounts with two: 2% is written as
// 20000, padded on the left to 15 columns. Its condition follows ComMulta, the same test that
// gives code 2, so code and percentage always go together.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  65, Zeros},
    { 66,  66, Num,     FONTE("CodigoMulta", ComMulta(c) ? QStringLiteral("2") : QStringLiteral("0"))},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta())), {}, ComDataMulta},
    { 75,  89, Valor(4), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta())), {}, ComMulta},
    { 90, 240, Brancos},
};
// Takes the first two lines of the title's own message list, 70 columns each; later lines are not
// carried by this segment. The CNAB 400 message record reads the prepared list in the bank's
// values instead.
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO("S"),
    { 18,  20, Fixo,    "101"},
    { 21,  90, Alfa,    FONTE("Mensagem[1]", Linha(c.T().Mensagem(), 0))},
    { 91, 160, Alfa,    FONTE("Mensagem[2]", Linha(c.T().Mensagem(), 1))},
    {161, 162, Fixo,    "01"},
    {163, 240, Brancos},
};
// The invoice texts come worked out from the CNAB 400 groups: number, amount, date and key.
constexpr TCampoBoleto kSegmentoY[] = {
    INICIO_SEGMENTO("Y"),
    { 18,  19, Fixo,    "52"},
    { 20,  34, Alfa,    FONTE("ListaDadosNFe[1].NumNFe", Item(V(c).NFe, 0).left(15))},
    { 35,  49, Num,     FONTE("ListaDadosNFe[1].ValorNFe", Item(V(c).NFe, 0).mid(15, 13))},
    { 50,  57, Num,     FONTE("ListaDadosNFe[1].EmissaoNFe", Item(V(c).NFe, 0).mid(28, 8))},
    { 58, 101, Alfa,    FONTE("ListaDadosNFe[1].ChaveNFe", Item(V(c).NFe, 0).mid(36, 44))},
    {102, 116, Alfa,    FONTE("ListaDadosNFe[2].NumNFe", Item(V(c).NFe, 1).left(15))},
    {117, 131, Num,     FONTE("ListaDadosNFe[2].ValorNFe", Item(V(c).NFe, 1).mid(15, 13))},
    {132, 139, Num,     FONTE("ListaDadosNFe[2].EmissaoNFe", Item(V(c).NFe, 1).mid(28, 8))},
    {140, 183, Alfa,    FONTE("ListaDadosNFe[2].ChaveNFe", V(c).NFe.size() > 1 ? Item(V(c).NFe, 1).mid(36, 44) : QString(44, u'0'))},
    {184, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The lot count is the bank's segment counter plus two, for the lot header and this trailer: with
// three segments it gives 5. The counter and the group totals are read at this moment, so the
// trailer must be written after the last segment.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   8, Fixo,    "24600015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", ABC(c).Sequencia() + 2)},
    { 24,  29, Num,     FONTE("Quantidade simples", G(c).Simples)},
    { 30,  46, Valor(2), FONTE("Total simples", G(c).TotalSimples)},
    { 47,  52, Num,     FONTE("Quantidade vinculada", G(c).Vinculada)},
    { 53,  69, Valor(2), FONTE("Total vinculada", G(c).TotalVinculada)},
    { 70,  75, Num,     FONTE("Quantidade caucionada", G(c).Caucionada)},
    { 76,  92, Valor(2), FONTE("Total caucionada", G(c).TotalCaucionada)},
    { 93,  98, Num,     FONTE("Quantidade descontada", G(c).Descontada)},
    { 99, 115, Valor(2), FONTE("Total descontada", G(c).TotalDescontada)},
    {116, 240, Brancos},
};
// Adds four to the segment counter: header and trailer of the lot, plus header and trailer of the
// file, so three segments give 7. This holds for a single lot only, in line with the fixed 000001
// lots above and the fixed lot number in the segments.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   8, Fixo,    "24699999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", ABC(c).Sequencia() + 4)},
    { 30,  35, Zeros},
    { 36, 240, Brancos},
};
// The five segments draw their numbers from one lot counter, which is what lets both trailers
// derive their record counts from it. A new segment type needs ContadorLote too, or those counts
// would miss it. Headers and trailers take no number from it.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoY, 240, kSegmentoY, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};

// The header is always the first line, so its sequence number is the constant 000001 and its row
// in kRegistros400 asks for no numbering. The records after it continue from 2.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Alfa,    kCodigoTransmissao},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "246"},
    { 80,  94, Alfa,    FONTE("Banco.Nome", c.Banco.Nome())},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// An unlisted kind goes as the title holds it, and must then be two characters.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     FONTE("TipoInscricao", Inscricao400(c))},
    {  4,  17, Num,     FONTE("CNPJCPF", TemAvalista(c.T()) ? LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF())
                                                            : LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  37, Alfa,    kCodigoTransmissao},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  72, Num,     kNossoNumero},
    { 73,  73, Num,     kDigito},
    { 74,  89, Brancos},
    { 90,  90, Num,     FONTE("CodigoMulta", c.T().MultaValorFixo() ? QStringLiteral("1")
                                             : ComMulta(c) ? QStringLiteral("2") : QStringLiteral("0"))},
    { 91, 103, Num,     FONTE("Multa", V(c).Multa400)},
    {104, 105, Num,     FONTE("Multa", V(c).Multa400 > 0 ? QStringLiteral("01") : QStringLiteral("00"))},
    {106, 107, Brancos},
    {108, 108, Num,     FONTE("Carteira", CodigoCarteira400(c.T().Carteira()))},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 147, Fixo,    "24600000"},
    {148, 149, Alfa,    VALOR(Especie400), ComoGuardado},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     FONTE("Instrucao1", Inteiro(V(c).DiasProtesto400) > 0 ? QStringLiteral("00") : QStringLiteral("10"))},
    {159, 160, Fixo,    "00"},
    {161, 173, Valor(2), kValorMoraJuros},
    {174, 179, Data("ddmmyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", SemAcento(c.T().Sacado().NomeSacado()))},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", SemAcento(c.T().Sacado().Logradouro()) + u' ' + c.T().Sacado().Numero() +
                                                    u' ' + c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", SemAcento(c.T().Sacado().Bairro()))},
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", SemAcento(c.T().Sacado().Cidade()))},
    {350, 351, Alfa,    FONTE("Sacado.UF", SemAcento(c.T().Sacado().UF()))},
    {352, 381, AlfaDireita, FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {382, 391, Brancos},
    {392, 393, Num,     FONTE("DiasDeProtesto", V(c).DiasProtesto400)},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     kSequencia},
};
// Nothing in this table tests whether a guarantor exists, so the code that writes the records must
// decide when to use it. Any type other than pFisica gives 04, pNenhum included, while segment Q
// sends a blank in that case.
constexpr TCampoBoleto kAvalista400[] = {
    {  1,   1, Fixo,    "5"},
    {  2, 121, Brancos},
    {122, 123, Num,     FONTE("SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().Pessoa() == pFisica
                                                         ? QStringLiteral("03") : QStringLiteral("04"))},
    {124, 137, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {138, 177, Alfa,    FONTE("SacadoAvalista.Endereco", SemAcento(c.T().Sacado().SacadoAvalista().Logradouro()) + u' ' +
                                                             c.T().Sacado().SacadoAvalista().Numero() + u' ' +
                                                             c.T().Sacado().SacadoAvalista().Complemento())},
    {178, 189, Alfa,    FONTE("SacadoAvalista.Bairro", SemAcento(c.T().Sacado().SacadoAvalista().Bairro()))},
    {190, 197, Num,     FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    {198, 212, Alfa,    FONTE("SacadoAvalista.Cidade", SemAcento(c.T().Sacado().SacadoAvalista().Cidade()))},
    {213, 214, Alfa,    FONTE("SacadoAvalista.UF", SemAcento(c.T().Sacado().SacadoAvalista().UF()))},
    {215, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Five slots of 69 columns start at column 3, so the third begins at 3 + 2 x 69 = 141 and the
// fifth ends at 347. A missing message leaves its slot empty, and entries beyond the fifth are not
// written by this record.
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   2, Fixo,    "20"},
    {  3,  71, Alfa,    FONTE("Mensagem[1]", SemAcento(Item(V(c).Mensagens, 0)))},
    { 72, 140, Alfa,    FONTE("Mensagem[2]", SemAcento(Item(V(c).Mensagens, 1)))},
    {141, 209, Alfa,    FONTE("Mensagem[3]", SemAcento(Item(V(c).Mensagens, 2)))},
    {210, 278, Alfa,    FONTE("Mensagem[4]", SemAcento(Item(V(c).Mensagens, 3)))},
    {279, 347, Alfa,    FONTE("Mensagem[5]", SemAcento(Item(V(c).Mensagens, 4)))},
    {348, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Each slot receives a whole 80-character group already laid out, so the groups must be exactly
// that long. Three of them fill columns 2 to 241. In the second slot, which starts at 82, the key
// lies 36 characters in, at column 118. Segment Y cuts the same groups at the same offsets, so
// their format cannot change for one layout alone.
constexpr TCampoBoleto kNFe400[] = {
    {  1,   1, Fixo,    "4"},
    {  2,  81, Alfa,    FONTE("ListaDadosNFe[1]", NFe400(c, 0)), ComoGuardado},
    { 82, 161, Alfa,    FONTE("ListaDadosNFe[2]", NFe400(c, 1)), ComoGuardado},
    {162, 241, Alfa,    FONTE("ListaDadosNFe[3]", NFe400(c, 2)), ComoGuardado},
    {242, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Carries no totals. Being the last line, its sequence number also gives the number of lines in
// the file: a header and three other records before it make it 5.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Every record after the header is numbered by its place in the file, whatever its type, so
// optional guarantor, message or invoice lines shift the numbers of those that follow. The invoice
// record alone leaves the last flag at its default.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kAvalista400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe4, 400, kNFe400, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoABCBrasil::LayoutCnab240() const
{
    // Built on the first call and shared by all objects of the class for the rest of the run, so
    // the returned reference stays valid. It may hold no data of a title or file: everything
    // variable comes from the context when a record is written.
    static const TLayoutCnabBoleto lLayout("ABC Brasil CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoABCBrasil::LayoutCnab400() const
{
    // Also built once and shared. The bank's own records are passed along with the standard CNAB
    // 400 layout, and the table's rows must keep the 400-column length that the standard requires.
    static const TLayoutCnabBoleto lLayout("ABC Brasil CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}
