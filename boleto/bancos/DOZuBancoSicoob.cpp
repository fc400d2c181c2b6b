/*
 * Supplies the rules of bank 756: the digit and printed form of the nosso número, the barcode's
 * free field, code translations, and the records of CNAB 400 and CNAB 240 remittances. A
 * transaction method works out a title's values into FValores, then builds its records from a
 * layout table and a context pointing back at this object. A CNAB 240 file runs header, titles,
 * trailer: the header loads FArquivo and zeroes the segment counter and the total, the titles
 * advance both, and the trailer closes the batch. The layout version also selects the number
 * rules, so 810 and -81 change results well beyond the file header.
 */
#include "boleto/bancos/DOZuBancoSicoob.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoSicoob.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// Keeps at least one character: "0021" gives "21", "000" gives "0", and an empty text stays empty.
QString SemZerosAEsquerda(const QString &ATexto)
{
    qsizetype i = 0;
    while (i + 1 < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

// True for an empty text too, so a missing number is treated like an all-zero one.
bool SoZeros(const QString &ATexto)
{
    return std::all_of(ATexto.begin(), ATexto.end(), [](QChar c) { return c == u'0'; });
}

}  // namespace

TDOZuBancoSicoob::TDOZuBancoSicoob(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("SICOOB");
    fpNumero = 756;
    // Just a starting width: CalcularTamMaximoNossoNumero overwrites it according to the
    // portfolio.
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoCarteira = 1;
    fpTamanhoConta = 12;
    fpCodigosMoraAceitos = QStringLiteral("0123");
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

// The two special versions exist to switch the number rules in Digito and must not be written to a
// file as they are.
int TDOZuBancoSicoob::VersaoArquivo240() const
{
    return fpLayoutVersaoArquivo == 810 || fpLayoutVersaoArquivo == -81 ? 81 : fpLayoutVersaoArquivo;
}

// --- numbers

QString TDOZuBancoSicoob::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return Digito(ATitulo.NossoNumero(), ATitulo.DOZuBoleto()->Cedente());
}

// Weighted sum over 21 digits: agency in 4, code in 10, number in 7. Agency 1, code 19 and number
// 21 give 0001 0000000019 0000021; the products 7, 3, 9, 14 and 3 add up to 36, 36 mod 11 is 3,
// and the digit is 8.
QString TDOZuBancoSicoob::Digito(const QString &ANossoNumero, const TDOZuCedente &ACedente) const
{
    // Layout 810 has no separate digit, so callers that append this result add nothing.
    if (fpLayoutVersaoArquivo == 810)
        return QString();
    // Version -81 takes the first six characters as they stand. Otherwise the zeros go first,
    // because a number held in nine positions, such as 000000021, must shrink to 0000021 or the
    // text would outgrow the weights.
    const QString N = fpLayoutVersaoArquivo == -81 ? PadLeft(ANossoNumero.left(6), 7, u'0')
                                                   : PadLeft(SemZerosAEsquerda(ANossoNumero).trimmed(), 7, u'0');
    const QString S = PadLeft(ACedente.Agencia(), 4, u'0') + PadLeft(ACedente.CodigoCedente(), 10, u'0') + N;
    static constexpr char kPesos[] = "319731973197319731973";
    int lSoma = 0;
    // The bound of 21 keeps the index inside kPesos.
    for (qsizetype i = 0; i < S.size() && i < 21; ++i) {
        const char16_t c = S.at(i).unicode();
        // Agency and code arrive unfiltered, so a space, dash or letter in them stops here instead
        // of distorting the sum.
        if (c < u'0' || c > u'9')
            throw EDOZuBoleto(QStringLiteral("Dígito do nosso número: agência, código do cedente e nosso número só "
                                             "podem ter dígitos (%1)")
                                  .arg(S));
        lSoma += (c - u'0') * (kPesos[i] - '0');
    }
    // Remainders 0 and 1 give 11 and 10, which do not fit one digit and become 0.
    const int d = 11 - lSoma % 11;
    return QString(QChar(char16_t(u'0' + (d > 9 ? 0 : d))));
}

// Pads to the width currently stored in fpTamanhoMaximoNossoNum, so the number must have been read
// from its title first. With width 7, number 21 and digit 8 the field is 0000021-8.
QString TDOZuBancoSicoob::CampoNossoNumero(const QString &ANossoNumero, const TDOZuCedente &ACedente) const
{
    if (fpLayoutVersaoArquivo == 810)
        return ANossoNumero;
    return PadLeft(SemZerosAEsquerda(ANossoNumero), fpTamanhoMaximoNossoNum, u'0') + u'-' + Digito(ANossoNumero, ACedente);
}

// Besides returning the width it stores it, and CampoNossoNumero depends on that stored value.
// Portfolio 1 gives 7, or 8 under layout 810; portfolio 9 gives 9.
int TDOZuBancoSicoob::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &, const QString &)
{
    const int lCarteira = Inteiro(ACarteira.trimmed());
    fpTamanhoMaximoNossoNum = lCarteira >= 1 && lCarteira <= 5 ? (fpLayoutVersaoArquivo == 810 ? 8 : 7)
                              : lCarteira == 9                 ? 9
                                                               : 7;
    return fpTamanhoMaximoNossoNum;
}

QString TDOZuBancoSicoob::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The getter refreshes the portfolio's width.
    return CampoNossoNumero(ATitulo.NossoNumero(), ATitulo.DOZuBoleto()->Cedente());
}

// Both arrangements add up to 25 positions when each piece fits its width: 1+4+9+9+2 for portfolio
// 9, and 1+4+2+7+8+3 for portfolios 1 and 3.
QString TDOZuBancoSicoob::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString lCarteira = ATitulo.Carteira();
    // The comparison is on exact text, so "01" is refused.
    if (lCarteira != QLatin1StringView("1") && lCarteira != QLatin1StringView("3") && lCarteira != QLatin1StringView("9"))
        throw Exception(QStringLiteral("Carteira Inválida.") + kQuebra + QStringLiteral("Utilize \"1\" ou \"3\" ou \"9\"."));
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString lNumero = ATitulo.NossoNumero();
    // Number and digit are joined before padding: 21 with digit 8 becomes 218, then 00000218 in
    // eight positions.
    const QString lNNDV = SemZerosAEsquerda(lNumero) + Digito(lNumero, lCedente);
    QString lCampo = lCarteira + PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0');
    if (lCarteira == QLatin1StringView("9")) {
        // In portfolio 9 the transmission code takes precedence, and the assignor's code is the
        // fallback.
        const QString lCodigo = lCedente.CodigoTransmissao().isEmpty() ? lCedente.CodigoCedente() : lCedente.CodigoTransmissao();
        lCampo += PadLeft(lCodigo.trimmed(), 9, u'0') + PadLeft(lNNDV.left(9), 9, u'0') +
                  PadLeft(lCedente.Modalidade().trimmed(), 2, u'0');
    } else {
        // A parcel of zero or less counts as the first, giving 001.
        lCampo += PadLeft(lCedente.Modalidade().trimmed(), 2, u'0') + PadLeft(lCedente.CodigoCedente().trimmed(), 7, u'0') +
                  PadLeft(lNNDV.left(8), 8, u'0') + PadLeft(QString::number(qMax(ATitulo.Parcela(), 1)), 3, u'0');
    }
    return lCampo;
}

QString TDOZuBancoSicoob::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString &lCodigo = lCedente.CodigoCedente();
    // The code's last character is printed as its digit: 12345 becomes 1234-5. Chopping zero
    // characters from an empty code keeps the call within its precondition.
    return lCedente.Agencia() + u'/' + lCodigo.chopped(lCodigo.isEmpty() ? 0 : 1) + u'-' + lCodigo.right(1);
}

// --- occurrence tables

TDOZuTipoOcorrencia TDOZuBancoSicoob::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is keyed by two-character codes, so 6 must be looked up as "06".
    return TabelasBancoSicoob::Ocorrencias().Membro(QString::number(ACodOcorrencia).rightJustified(2, u'0'));
}

QString TDOZuBancoSicoob::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoSicoob::CodigosOcorrencia().Codigo(ATipoOcorrencia);
}

QString TDOZuBancoSicoob::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from type to code and then to text, so a description depends on the type having a code
    // in CodigosOcorrencia.
    return TabelasBancoSicoob::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)));
}

QString TDOZuBancoSicoob::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoSicoob::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoSicoob::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return TabelasBancoSicoob::OcorrenciasRemessa().Membro(QString::number(ACodOcorrencia).rightJustified(2, u'0'));
}

// --- CNAB 400

void TDOZuBancoSicoob::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // The count is taken before the record is added, so it is the number of lines preceding it.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoSicoob::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    if (ATitulo.Carteira().isEmpty())
        throw Exception(QStringLiteral("Carteira Inválida.") + kQuebra);
    TValores v;
    const QString lNumero = ATitulo.NossoNumero();
    // Here the number keeps its leading zeros and takes the digit directly, without the dash of
    // the printed field.
    v.NossoNumero = lNumero + Digito(lNumero, Boleto().Cedente());
    v.Movimento = TabelasBancoSicoob::Movimentos400().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = TabelasBancoSicoob::Especies400().CodigoDoTexto(ATitulo.EspecieDoc().trimmed());
    QString lMensagem;
    const TStringList &lLinhas = ATitulo.Mensagem();
    // Lines are trimmed and joined with no separator, then cut to 40 characters, so later lines
    // may drop out entirely.
    for (int i = 0; i < lLinhas.Count(); ++i)
        lMensagem += lLinhas.Strings(i).trimmed();
    v.Mensagens = QStringList{lMensagem.left(40).trimmed()};
    // Replacing the whole structure, before the record is built, keeps the previous title's values
    // out of this one.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

// --- CNAB 240

void TDOZuBancoSicoob::PrepararArquivo()
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lModalidade = lCedente.Modalidade();
    // A blank modality becomes "02"; the other fields lose their punctuation here, once per file.
    FArquivo = {SoDigitos(lCedente.Agencia()), SoDigitos(lCedente.Conta()), LetrasEDigitos(lCedente.CNPJCPF()),
                lModalidade.trimmed().isEmpty() ? QStringLiteral("02") : lModalidade, SoDigitos(lCedente.Operacao())};
}

QString TDOZuBancoSicoob::EspecieDoc240(const QString &AEspecie)
{
    // The flag is needed because FUltimaEspecie starts empty: without it a first title with an
    // empty kind would look already cached.
    if (!FTemEspecie || AEspecie != FUltimaEspecie) {
        FUltimaEspecie = AEspecie;
        FUltimoCodigoEspecie = TabelasBancoSicoob::Especies240().CodigoDoTexto(AEspecie);
        FTemEspecie = true;
    }
    return FUltimoCodigoEspecie;
}

QString TDOZuBancoSicoob::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // A file's counts and total are its own: a remittance that stopped before its trailer
    // leaves nothing to the next one.
    FNumeroSequencialRegistroNoLote = 0;
    fpValorTotalDocs = Currency();
    // Must precede the records, which take the assignor's data from FArquivo; it also replaces
    // what an earlier file left there.
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

QString TDOZuBancoSicoob::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Covers a title generated with no header before it.
    if (FArquivo.Agencia.isEmpty())
        PrepararArquivo();
    TValores v;
    // An 11-digit CPF gives "1" and a 14-character CNPJ gives "2".
    v.Pessoa = LetrasEDigitos(ATitulo.Sacado().CNPJCPF()).size() > 11 ? QStringLiteral("2") : QStringLiteral("1");
    const QString lNumero = ATitulo.NossoNumero();
    // An empty or all-zero number goes out unchanged, with no digit; any other goes as 00000218,
    // the printed field without its dash.
    v.NossoNumero = SoZeros(lNumero) ? lNumero : CampoNossoNumero(lNumero, Boleto().Cedente()).remove(u'-');
    v.Movimento = TabelasBancoSicoob::Movimentos240().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = EspecieDoc240(ATitulo.EspecieDoc());
    // The mora code: the title's, else by the interest's kind; no interest is always "0".
    const double lJuros = ATitulo.ValorMoraJuros();
    v.CodigoMora = ATitulo.CodigoMora();
    if (v.CodigoMora.isEmpty())
        v.CodigoMora = lJuros <= 0                                   ? QStringLiteral("0")
                       : ATitulo.CodigoMoraJuros() == cjValorDia   ? QStringLiteral("1")
                       : ATitulo.CodigoMoraJuros() == cjTaxaMensal ? QStringLiteral("2")
                                                                   : QStringLiteral("0");
    // Overrides even a code set on the title, so a record cannot announce interest without an
    // amount.
    if (lJuros <= 0)
        v.CodigoMora = QStringLiteral("0");
    v.CodigoMora = v.CodigoMora.left(1);
    // Interest is carried in hundredths: 1.25 becomes 125.
    v.Juros = v.CodigoMora != QLatin1StringView("0") ? qint64(Round(lJuros * 100)) : 0;
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: v.ProtestoCodigo = QStringLiteral("1"); break;
    case cnProtestarUteis: v.ProtestoCodigo = QStringLiteral("2"); break;
    case cnNegativar: v.ProtestoCodigo = QStringLiteral("8"); break;
    default: v.ProtestoCodigo = ATitulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1"); break;
    }
    // Code 8 counts the negativation days; the other codes count the protest days.
    const int lDias = v.ProtestoCodigo == QLatin1StringView("8") ? ATitulo.DiasDeNegativacao() : ATitulo.DiasDeProtesto();
    if (lDias > 0) {
        v.ProtestoDias = PadLeft(QString::number(lDias), 2, u'0');
    } else {
        // With no days to count, the code chosen above is discarded for "3" with "00".
        v.ProtestoCodigo = QStringLiteral("3");
        v.ProtestoDias = QStringLiteral("00");
    }
    if (ATitulo.Mensagem().Count() > 0) {
        const QString lMensagem = ATitulo.Mensagem().Text().remove(u'\r').remove(u'\n');
        // A text of 90 characters gives pieces of 40, 40 and 10 and two empty ones; anything past
        // 200 is dropped. A title without a message leaves the list empty.
        for (int i = 0; i < 5; ++i)
            v.Mensagens << lMensagem.mid(i * 40, 40);
    }
    FValores = std::move(v);
    fpValorTotalDocs = fpValorTotalDocs + ATitulo.ValorDocumento();

    TContextoBoleto c(*this, &ATitulo);
    // The counter goes into the context, advances as the segments are built, and is stored back
    // afterwards, so numbering continues from title to title within the batch.
    c.SegmentosLote = int(FNumeroSequencialRegistroNoLote);
    const QString lTexto = MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                                             TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoS}, c);
    FNumeroSequencialRegistroNoLote = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoSicoob::GerarRegistroTrailler240(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    const QString lTexto =
        MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
    // Cleared after the records are built, since they can still ask for the total through
    // ValorTotalDocs().
    fpValorTotalDocs = Currency();
    return lTexto;
}
