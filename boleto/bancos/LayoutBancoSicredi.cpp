// Sicredi's remittance layouts as tables: CNAB 400 with its records 2, 5, 6, 7 and 8, and
// CNAB 240 with segments P, Q, R and, for a beneficiary with a PIX key, Y.
#include "boleto/bancos/DOZuBancoSicredi.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The context holds the bank as its base type and this cast is unchecked, so these accessors are
// valid solely while c.Banco really is a TDOZuBancoSicredi. V(c) and A(c) below lean on it for
// nearly all the bank-specific fields.
const TDOZuBancoSicredi &Sicredi(const TContextoBoleto &c) { return static_cast<const TDOZuBancoSicredi &>(c.Banco); }
const TDOZuBancoSicredi::TValores &V(const TContextoBoleto &c) { return Sicredi(c).Valores(); }
const TDOZuBancoSicredi::TArquivo &A(const TContextoBoleto &c) { return Sicredi(c).Arquivo(); }
bool TipoA(const TContextoBoleto &c) { return A(c).TipoA; }

QString SemAcentos(const QString &ATexto) { return RemoverAcentosCnab(ATexto); }

QString DataDesde2000(TDateTime AData)
{
    // The field keeps two digits of the year, so 31/12/1999 would read as a date of some other
    // century; it goes out as 000000, while 15/03/2024 gives 150324. A zero date also falls below
    // the limit.
    return AData < EncodeDate(2000, 1, 1) ? QStringLiteral("000000") : DataOuZeros(AData, "ddmmyy");
}

// An index past the end gives an empty text, so callers need not check how many lines the title
// has. The lower end is not checked: a negative index must not be passed.
QString LinhaDe(const TStringList &ALinhas, int AIndice) { return AIndice < ALinhas.Count() ? ALinhas.Strings(AIndice) : QString(); }

// Group number and line of an information record: the first record holds lines 1 to 4,
// the second lines 5 to 8 (the context's SegmentosLote says which).
QString Informativo(const TContextoBoleto &c, int AGrupo)
{
    // With SegmentosLote at 1 and AGrupo at 2 the index is 6, the seventh line, printed as "07".
    // The printed number counts from 1 and the list from 0.
    const int lIndice = c.SegmentosLote * 4 + AGrupo;
    // Two digits plus 80 characters give the 82 positions that each group has in kInformativo400.
    // A missing line still carries its number, followed by blanks.
    return PadLeft(QString::number(lIndice + 1), 2, u'0') + PadRight(LinhaDe(c.T().Informativo(), lIndice), 80, u' ');
}

QString Parcela(const TDOZuTitulo &t, int AValor)
{
    // The test looks at the title's own installment even when AValor is the total, so both numbers
    // are filled or both are blank. Installment 3 of 12 on a booklet gives "03" and "12"; any
    // other print type gives four blanks over the two calls.
    return t.TipoImpressao() == tipCarne && t.Parcela() > 0 ? PadLeft(QString::number(AValor), 2, u'0') : QStringLiteral("  ");
}

// Parts are joined by a bare comma and an empty part keeps its comma: "Rua A", "10" and "" become
// "Rua A,10,". The field that receives the text sets the width, so what comes last in the list is
// the first to be lost when the address is long.
QString Juntar(std::initializer_list<QString> APartes)
{
    // Starting from the number of parts reserves one place per comma, one more than is used, so
    // the appends below do not reallocate.
    qsizetype lTamanho = qsizetype(APartes.size());
    for (const QString &p : APartes)
        lTamanho += p.size();
    QString lTexto;
    lTexto.reserve(lTamanho);
    for (const QString &p : APartes) {
        // The first part is recognised by its address, which works because p is a reference into
        // the list. Taking p by value would put a comma before the first part too.
        if (&p != APartes.begin())
            lTexto += u',';
        lTexto += p;
    }
    return SemAcentos(lTexto);
}

// Positions 57 to 78 of the detail, by the collection type.
QString BlocoModalidade(const TContextoBoleto &c, bool ATipoA)
{
    const TDOZuTitulo &t = c.T();
    QString b;
    // 22 is the width of positions 57 to 78. Both branches must add 18 characters before the two
    // installment numbers add four; a branch of another length would shift the installments out of
    // 75 to 78.
    b.reserve(22);
    // This flag lands on position 72 in both types: after 6 + 8 + 1 characters in type A, given a
    // Hoje of eight characters, and after 2 + 13 in the other.
    const QChar lEnvio = t.CarteiraEnvio() == tceBanco ? u'S' : u'N';
    if (ATipoA) {
        const TDOZuBancoSicredi &s = static_cast<const TDOZuBancoSicredi &>(c.Banco);
        b += QStringLiteral("      ");
        b += s.Arquivo().Hoje;
        // Movement 31 alone says which data changed. Other movements need the blank, since leaving
        // the character out would pull the flag after it one position to the left.
        b += s.Valores().Movimento == QLatin1StringView("31")
                 ? c.Banco.CompOcorrenciaOutrosDadosToCodigo(t.OcorrenciaOriginal().ComplementoOutrosDados())
                 : QStringLiteral(" ");
        b += lEnvio;
        b += u' ';
        // "B" needs both conditions, the client issuing and the beneficiary sending; if either
        // fails the position gets "A". The conditional is evaluated before the append, so exactly
        // one character is added.
        b += c.Cedente().ResponEmissao() == tbCliEmite && t.CarteiraEnvio() == tceCedente ? u'B' : u'A';
    } else {
        b += QStringLiteral(" B");
        b += QString(13, u' ');
        b += lEnvio;
        b += QStringLiteral("  ");
    }
    b += Parcela(t, t.Parcela());
    b += Parcela(t, t.TotalParcelas());
    return b;
}

QString DocumentoOuBrancos(const QString &ADocumento, int ATamanho)
{
    // Emptiness is tested after the punctuation is gone, so a document made of separators alone
    // counts as none and gives blanks instead of zeros. With a size of 15, "123.456.789-01"
    // becomes "000012345678901".
    const QString d = LetrasEDigitos(ADocumento);
    return d.isEmpty() ? QString(ATamanho, u' ') : PadLeft(d, ATamanho, u'0');
}

// AOutra is the code for a person who is neither pFisica nor pJuridica, and it differs by caller:
// segment Q passes "9" for the payer and "0" for the guarantor.
QString TipoPessoa(TDOZuPessoa APessoa, const char *AOutra)
{
    return APessoa == pFisica ? QStringLiteral("1") : APessoa == pJuridica ? QStringLiteral("2") : QString::fromLatin1(AOutra);
}

// The two digits returned fill positions 61 and 62 of segment P as one field, so a new case must
// also return exactly two.
QString Emissao(TDOZuResponEmissao AEmissao)
{
    switch (AEmissao) {
    case tbCliEmite: return QStringLiteral("22");
    case tbBancoEmite: return QStringLiteral("11");
    case tbBancoReemite: return QStringLiteral("41");
    case tbBancoNaoReemite: return QStringLiteral("52");
    // The bank's manual has no code for it: the field refuses it.
    default: return QString();
    }
}

// Padding on the left before the split is what keeps segment Q's two parts aligned: "1310-100"
// becomes "01310100", cut into "01310" and "100". An empty CEP gives eight zeros. Record 1 of CNAB
// 400 does not come through here and writes the digits unpadded.
QString CEP8(const TDOZuTitulo &t) { return PadLeft(SoDigitos(t.Sacado().CEP()), 8, u'0'); }

// The holder is made on first use, so it is reached through the title the writer was given.
QString TxId(const TDOZuTitulo &ATitulo) { return const_cast<TDOZuTitulo &>(ATitulo).QrCode().txId(); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// No variable c exists at this scope: each source pairs a name with an expression that runs later,
// when a record is written and a context is at hand. The constants can therefore be shared by
// tables of both file formats.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kNossoNumero = VALOR(NossoNumero);
constexpr TFonteBoleto kSeuNumero = VALOR(SeuNumero);
// This source and the four after it read Arquivo(), the values of the file as a whole, so headers,
// segments and trailer repeat the same beneficiary data whatever title is current.
constexpr TFonteBoleto kCodigo = FONTE("Cedente.CodigoCedente", A(c).Codigo);
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", A(c).Documento);
constexpr TFonteBoleto kTipoCedente = FONTE("Cedente.TipoInscricao", A(c).Tipo);
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", A(c).Agencia);
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", A(c).Conta);
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kDigitoAgenciaConta =
    FONTE("Cedente.DigitoVerificadorAgenciaConta", c.Cedente().DigitoVerificadorAgenciaConta());
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
// From here on most sources go through c.T() and need a current title. The header and trailer
// tables use none of them; a title source added there would be read when no title may be set.
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
// Punctuation is dropped but letters stay, so a CNPJ containing letters is not reduced to its
// digits.
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", SemAcentos(c.T().Sacado().NomeSacado()));
// Same value as V(c).NossoNumero elsewhere, for the records that align it to the right. In
// positions 2 to 16 a number of nine characters occupies 8 to 16.
constexpr TFonteBoleto kNossoNumeroDireita = FONTE("NossoNumero", V(c).NossoNumero);

// clang-format off
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  31, Num,     kCodigo},
    { 32,  45, Num,     kDocumentoCedente},
    { 46,  76, Brancos},
    { 77,  79, Fixo,    "748"},
    { 80,  94, Alfa,    "SICREDI"},
    { 95, 102, Data("yyyymmdd"), kAgora},
    {103, 110, Brancos},
    {111, 117, Num,     kNumeroRemessa},
    {118, 390, Brancos},
    {391, 394, Fixo,    "2.00"},
    {395, 400, Fixo,    "000001"},
};
// Types A and C share these columns and each expression chooses. For C, positions 3, 150, 157 to
// 160, 193 to 196 and 220 are blank and the rebate is zero. The address moves too: A joins city
// and state into 275 to 314, while C writes the city at 335 to 359, the state at 360 and 361 and
// then five zeros. A uses that last block for five zeros, the guarantor's document at 340 to 353
// and the name. Position 219 judges the payer by length: more than 11 characters gives "2", so an
// empty document gives "1".
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   2, Alfa,    FONTE("Modalidade", TipoA(c) ? QStringLiteral("A") : QStringLiteral("C"))},
    {  3,   3, Alfa,    FONTE("Modalidade", TipoA(c) ? QStringLiteral("A") : QString())},
    {  4,   4, Alfa,    FONTE("TipoImpressao", c.T().TipoImpressao() == tipCarne ? QStringLiteral("B") : QStringLiteral("A"))},
    {  5,   5, Brancos},
    {  6,   6, Alfa,    FONTE("PIX.Chave", A(c).Pix ? QStringLiteral("H") : QString())},
    {  7,  16, Brancos},
    { 17,  17, Fixo,    "A"},
    { 18,  18, Alfa,    FONTE("TipoDesconto", c.Banco.TipoDescontoToString(c.T().TipoDesconto()))},
    { 19,  19, Alfa,    VALOR(CodigoMora)},
    { 20,  20, Alfa,    FONTE("DefineTipoMulta", TDOZuBancoSicredi::DefineTipoMulta(c.T()))},
    { 21,  28, Data("yyyymmdd"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros()))},
    { 29,  36, Data("yyyymmdd"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta()))},
    { 37,  47, Brancos},
    { 48,  56, Num,     kNossoNumero},
    { 57,  78, Alfa,    FONTE("Bloco da modalidade", BlocoModalidade(c, TipoA(c)))},
    { 79,  82, Brancos},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  96, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(V(c).PercentualMulta))},
    { 97, 108, Valor(2), FONTE("ValorMulta", TValorCnab::Real(V(c).ValorMulta))},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    kSeuNumero},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 148, Brancos},
    {149, 149, Alfa,    VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", !TipoA(c) ? QString() : c.T().Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Alfa,    FONTE("Protesto", TipoA(c) ? V(c).Protesto : QString())},
    {161, 173, Valor(2), FONTE("ValorMoraDia", TValorCnab::Real(V(c).MoraDia))},
    {174, 179, Alfa,    FONTE("DataDesconto", DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 196, Alfa,    FONTE("Negativacao", TipoA(c) ? V(c).Negativacao : QString())},
    {197, 205, Zeros},
    {206, 218, Valor(2), FONTE("ValorAbatimento", TipoA(c) ? c.T().ValorAbatimento() : Currency())},
    {219, 219, Alfa,    FONTE("Sacado.Pessoa", LetrasEDigitos(c.T().Sacado().CNPJCPF()).size() > 11 ? QStringLiteral("2")
                                                                                                  : QStringLiteral("1"))},
    {220, 220, Alfa,    FONTE("Modalidade", TipoA(c) ? QStringLiteral("0") : QString())},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", TipoA(c)
        ? Juntar({c.T().Sacado().Logradouro(), c.T().Sacado().Numero(), c.T().Sacado().Bairro(), c.T().Sacado().Cidade(),
                  c.T().Sacado().UF()})
        : Juntar({c.T().Sacado().Logradouro(), c.T().Sacado().Numero(), c.T().Sacado().Bairro()}))},
    {315, 319, Fixo,    "00000"},
    {320, 325, Fixo,    "000000"},
    {326, 326, Brancos},
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 394, Alfa,    FONTE("Bloco da modalidade", TipoA(c)
        ? QStringLiteral("00000") + DocumentoOuBrancos(c.T().Sacado().SacadoAvalista().CNPJCPF(), 14) +
              SemAcentos(c.T().Sacado().Avalista())
        : PadRight(SemAcentos(c.T().Sacado().Cidade()), 25, u' ') + PadRight(c.T().Sacado().UF(), 2, u' ') +
              QStringLiteral("00000"))},
    {395, 400, Num,     kSequencia},
};
// Four messages of 80 positions each fit here. Lines from the fifth on are not read by this table,
// and missing ones come back empty from LinhaDe.
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  12, Brancos},
    { 13,  21, Num,     kNossoNumero},
    { 22, 101, Alfa,    FONTE("Mensagem[1]", LinhaDe(c.T().Mensagem(), 0))},
    {102, 181, Alfa,    FONTE("Mensagem[2]", LinhaDe(c.T().Mensagem(), 1))},
    {182, 261, Alfa,    FONTE("Mensagem[3]", LinhaDe(c.T().Mensagem(), 2))},
    {262, 341, Alfa,    FONTE("Mensagem[4]", LinhaDe(c.T().Mensagem(), 3))},
    {342, 351, Alfa,    kSeuNumero},
    {352, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// One title can take several of these records, told apart by SegmentosLote: at 0 position 19
// carries the bank's collection type, at 1 and later a fixed "A". Type A identifies the title by
// SeuNumero, type C by NossoNumero padded to ten, so "241000123" becomes "0241000123".
constexpr TCampoBoleto kInformativo400[] = {
    {  1,   2, Fixo,    "5E"},
    {  3,   7, Num,     kCodigo},
    {  8,  17, Alfa,    FONTE("SeuNumero ou NossoNumero", TipoA(c) ? V(c).SeuNumero : PadLeft(V(c).NossoNumero, 10, u'0'))},
    { 18,  18, Brancos},
    { 19,  19, Alfa,    FONTE("Modalidade", c.SegmentosLote == 0 ? Sicredi(c).TipoCobranca400() : QStringLiteral("A"))},
    { 20, 101, Alfa,    FONTE("Informativo", Informativo(c, 0))},
    {102, 183, Alfa,    FONTE("Informativo", Informativo(c, 1))},
    {184, 265, Alfa,    FONTE("Informativo", Informativo(c, 2))},
    {266, 347, Alfa,    FONTE("Informativo", Informativo(c, 3))},
    {348, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The record written as 6 is registered below as Detalhe3, so look for it under that type and not
// by its first character. The guarantor's address is joined with commas into 45 positions, the
// complement last and thus the first part to be cut.
constexpr TCampoBoleto kAvalista400[] = {
    {  1,   1, Fixo,    "6"},
    {  2,  16, AlfaDireita, kNossoNumeroDireita},
    { 17,  26, Alfa,    kSeuNumero},
    { 27,  31, Fixo,    "00000"},
    { 32,  45, Num,     kDocumentoAvalista},
    { 46,  86, Alfa,    FONTE("SacadoAvalista.NomeAvalista", SemAcentos(c.T().Sacado().SacadoAvalista().NomeAvalista()))},
    { 87, 131, Alfa,    FONTE("SacadoAvalista.Endereco", Juntar({c.T().Sacado().SacadoAvalista().Logradouro(),
        c.T().Sacado().SacadoAvalista().Numero(), c.T().Sacado().SacadoAvalista().Bairro(),
        c.T().Sacado().SacadoAvalista().Complemento()}))},
    {132, 151, Alfa,    FONTE("SacadoAvalista.Cidade", SemAcentos(c.T().Sacado().SacadoAvalista().Cidade()))},
    {152, 159, Alfa,    FONTE("SacadoAvalista.CEP", c.T().Sacado().SacadoAvalista().CEP())},
    {160, 161, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    {162, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// This carries the second discount alone; the first one is in the detail record. No CNAB 400 table
// here reads the third, which goes out in segment R of CNAB 240. A discount date before 2000 is
// written as six zeros.
constexpr TCampoBoleto kDesconto2_400[] = {
    {  1,   1, Fixo,    "7"},
    {  2,  16, AlfaDireita, kNossoNumeroDireita},
    { 17,  26, Alfa,    kSeuNumero},
    { 27,  40, Num,     kDocumentoSacado},
    { 41,  54, Num,     kDocumentoAvalista},
    { 55,  60, Alfa,    FONTE("DataDesconto2", DataDesde2000(c.T().DataDesconto2()))},
    { 61,  73, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    { 74,  79, Fixo,    "000000"},
    { 80,  92, Zeros},
    { 93, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Registered below as Detalhe4. Reading the transaction id can create the title's QR code holder,
// so writing this record may change the title although the context is const. The 35 positions of
// the id match those of segment Y and must stay as wide.
constexpr TCampoBoleto kPix400[] = {
    {  1,   1, Fixo,    "8"},
    {  2,  16, Alfa,    kNossoNumero},
    { 17,  17, Brancos},
    { 18,  18, Fixo,    "H"},
    { 19,  30, Brancos},
    { 31,  40, Alfa,    kSeuNumero},
    { 41,  75, AlfaDireita, FONTE("QrCode.txId", TxId(c.T()))},
    { 76, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The fixed text ends in the bank number, 748, as the header has it at 77 to 79, and the
// beneficiary code after it comes from the same source as the header's.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   5, Fixo,    "91748"},
    {  6,  10, Num,     kCodigo},
    { 11, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The transaction id is case-sensitive in PIX: record 8 keeps the case of its letters.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kInformativo400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe3, 400, kAvalista400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kDesconto2_400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe4, 400, kPix400, nullptr, TSequenciaCnab::LinhaMaisUm, false},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// The first eight positions are the bank number, lot 0000 and record type 0. The account digit is
// cut to its first character because position 72 already belongs to the next digit. Date and time
// are both taken from c.Agora, so they describe one instant and agree with the lot header.
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "74800000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kTipoCedente},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Brancos},
    { 53,  57, Num,     kAgencia},
    { 58,  58, Brancos},
    { 59,  70, Num,     kConta},
    { 71,  71, AlfaZeros, FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito().left(1))},
    { 72,  72, Alfa,    kDigitoAgenciaConta},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "SICREDI"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 171, Fixo,    "01600"},
    {172, 240, Brancos},
};
// The document takes 15 positions here and 14 in the file header, so agency, account and name sit
// one column further right. Lot 0001 must equal the lot number in INICIO_SEGMENTO. The remittance
// number is the same source as in the file header, in eight positions instead of six.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Fixo,    "748"},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "1"},
    {  9,   9, Fixo,    "R"},
    { 10,  11, Fixo,    "01"},
    { 12,  13, Brancos},
    { 14,  16, Num,     FONTE("Banco.LayoutVersaoLote", c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kTipoCedente},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Brancos},
    { 54,  58, Num,     kAgencia},
    { 59,  59, Brancos},
    { 60,  71, Num,     kConta},
    { 72,  72, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 73,  73, Alfa,    kDigitoAgenciaConta},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Fixo,    "00000000"},
    {208, 240, Brancos},
};
// Holds the 15 positions that the four segments share. The last entry has no trailing comma
// because the table using the macro writes it. Positions 9 to 13 take the sequence, which these
// records count within the lot and not by line of the file.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   3, Num,     kBanco},                                 \
    {  4,   7, Fixo,    "0001"},                                 \
    {  8,   8, Fixo,    "3"},                                    \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos}
// One table serves both the plain and the PIX layout, so a change here reaches both; they differ
// in the last flag of the record entry. The interest date is formatted beforehand by DataOuZeros
// and goes in as text, unlike the due date, which the field formats. SeuNumero is read from the
// title itself, since there are 25 positions here against ten in CNAB 400.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 16,  17, Alfa,    kMovimento, ComoGuardado},
    { 18,  22, Num,     kAgencia},
    { 23,  23, Brancos},
    { 24,  35, Num,     kConta},
    { 36,  36, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito()), ComoGuardado},
    { 37,  37, Brancos},
    { 38,  57, AlfaZeros, kNossoNumero},
    { 58,  58, Fixo,    "1"},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Alfa,    FONTE("Cedente.TipoDocumento", c.Cedente().TipoDocumento() == 2 ? QStringLiteral("2")
                                                                                       : QStringLiteral("1"))},
    { 61,  62, Alfa,    FONTE("Cedente.ResponEmissao", Emissao(c.Cedente().ResponEmissao())), ComoGuardado},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Brancos},
    {107, 108, Num,     VALOR(Especie)},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    VALOR(CodigoMora)},
    {119, 126, Alfa,    FONTE("DataMoraJuros", DataOuZeros(c.T().DataMoraJuros(), "ddmmyyyy"))},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {142, 142, Alfa,    FONTE("TipoDesconto", c.Banco.TipoDescontoToString(c.T().TipoDesconto()))},
    {143, 150, Alfa,    FONTE("DefineDataDesconto", c.Banco.DefineDataDesconto(c.T()))},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 223, Alfa,    VALOR(Protesto)},
    {224, 224, Fixo,    "1"},
    {225, 227, Fixo,    "000"},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// The number is added with its comma only when there is one, so "Rua A" stays "Rua A" and does not
// end in ", ". The PIX layout has no entry of its own for this segment and takes it from the plain
// layout.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 16,  17, Alfa,    kMovimento, ComoGuardado},
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", TipoPessoa(c.T().Sacado().Pessoa(), "9"))},
    { 19,  33, Alfa,    FONTE("Sacado.CNPJCPF", DocumentoOuBrancos(c.T().Sacado().CNPJCPF(), 15))},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", (c.T().Sacado().Logradouro() +
                                                     (c.T().Sacado().Numero().isEmpty() ? QString()
                                                                                        : QStringLiteral(", ") + c.T().Sacado().Numero()))
                                                        .trimmed())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", SemAcentos(c.T().Sacado().Bairro()))},
    {129, 133, Num,     FONTE("Sacado.CEP", CEP8(c.T()).left(5))},
    {134, 136, Num,     FONTE("Sacado.CEP", CEP8(c.T()).mid(5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", SemAcentos(c.T().Sacado().Cidade()))},
    {152, 153, AlfaDireita, FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", TipoPessoa(c.T().Sacado().SacadoAvalista().Pessoa(), "0"))},
    {155, 169, Alfa,    FONTE("SacadoAvalista.CNPJCPF", DocumentoOuBrancos(c.T().Sacado().SacadoAvalista().CNPJCPF(), 15))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", SemAcentos(c.T().Sacado().SacadoAvalista().NomeAvalista()))},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// A discount date is written only if its value is not zero; a date left on a title without that
// discount gives eight zeros. The penalty percentage is raised to at least 0, so a negative one
// cannot put a sign in the field, and 2 percent becomes "000000000000200".
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 16,  17, Alfa,    kMovimento, ComoGuardado},
    { 18,  18, Alfa,    FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2()))},
    { 19,  26, Alfa,    FONTE("DataDesconto2", c.T().ValorDesconto2() != Currency() ? DataOuZeros(c.T().DataDesconto2(), "ddmmyyyy")
                                                                                  : QStringLiteral("00000000"))},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    { 42,  42, Alfa,    FONTE("TipoDesconto3", c.Banco.TipoDescontoToString(c.T().TipoDesconto3()))},
    { 43,  50, Alfa,    FONTE("DataDesconto3", c.T().ValorDesconto3() != Currency() ? DataOuZeros(c.T().DataDesconto3(), "ddmmyyyy")
                                                                                  : QStringLiteral("00000000"))},
    { 51,  65, Valor(2), FONTE("ValorDesconto3", c.T().ValorDesconto3())},
    { 66,  66, Fixo,    "2"},
    { 67,  74, Alfa,    FONTE("DataMulta", DataOuZeros(c.T().DataMulta(), "ddmmyyyy"))},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(qMax(V(c).PercentualMulta, 0.0)))},
    { 90, 199, Brancos},
    {200, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
// Unlike the other segments, positions 16 and 17 are fixed and do not follow the title's movement.
// The key comes from the beneficiary and is the same for all titles, while the id belongs to the
// title.
constexpr TCampoBoleto kSegmentoY[] = {
    INICIO_SEGMENTO("Y"),
    { 16,  17, Fixo,    "01"},
    { 18,  19, Fixo,    "04"},
    { 20,  81, Brancos},
    { 82, 158, Alfa,    FONTE("PIX.Chave", c.Cedente().PIX().Chave())},
    {159, 193, Alfa,    FONTE("QrCode.txId", TxId(c.T()))},
    {194, 240, Brancos},
};
#undef INICIO_SEGMENTO
// Replaces one field of the standard lot trailer with six zeros; the next constant does the same
// for the 17 positions that follow it.
constexpr TCampoBoleto kTrocaTitulosLote[] = {{24, 29, Zeros}};
constexpr TCampoBoleto kTrocaValorLote[] = {{30, 46, Zeros}};
// The number in each entry is the first column of the field being replaced and must equal the
// start of its replacement, 24 and 30. Other trailer fields stay as the standard layout has them.
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::TrailerLote, 24, kTrocaTitulosLote},
    {TTipoRegistroCnab::TrailerLote, 30, kTrocaValorLote},
};
// Without a PIX key every record is written in capitals; with one, segment P and R keep
// their case and segment Y the key's and the transaction's.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote, true},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote, true},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote, true},
};
// Lists just what differs from the plain layout. P and R reuse the same tables and appear again
// solely to leave out the final true, which in the other list asks for capitals.
constexpr TRegistroBoleto kRegistros240Pix[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoY, 240, kSegmentoY, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoSicredi::LayoutCnab400() const
{
    // Built on the first call and shared by every bank object until the program ends. The tables
    // must therefore take all values from the context and keep nothing of the object that happened
    // to ask first.
    static const TLayoutCnabBoleto lLayout("Sicredi CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoSicredi::LayoutCnab240() const
{
    // The swaps apply to the standard layout's trailer, while the five records listed come whole
    // from this file.
    static const TLayoutCnabBoleto lLayout("Sicredi CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoSicredi::LayoutCnab240Pix() const
{
    // The plain layout is the base, so the call completes it first and it outlives this one.
    // Headers, segment Q and the trailer with its zeroed totals are inherited from there.
    static const TLayoutCnabBoleto lLayout("Sicredi CNAB 240, PIX", LayoutCnab240(), {}, kRegistros240Pix);
    return lLayout;
}

QList<const TLayoutCnabBoleto *> TDOZuBancoSicredi::LayoutsDoBanco() const
{
    // The pointers refer to the static layouts above: they stay valid after this object is gone
    // and must not be deleted. The call builds any of the three not built yet.
    return {&LayoutCnab400(), &LayoutCnab240(), &LayoutCnab240Pix()};
}
