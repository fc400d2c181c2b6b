/*
 * Produces everything the library needs for bank 085: the 17-digit title number with its check
 * digit, the barcode's free field, code lookups, and the CNAB 240 and CNAB 400 remittance records.
 * For each title a Preparar method first fills FValores, then the layout's record tables are
 * rendered through a context that carries the bank and the title. A 240 file has to be made in the
 * order header, titles, trailer, because the header clears the lot counters that each title then
 * advances. Return files are read by the base class, with this bank's number width set around the
 * call.
 */
#include "boleto/bancos/DOZuBancoAilos.h"

#include <algorithm>

#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoAilos.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// Separates the segments of one title inside the single string GerarRegistroTransacao240 returns;
// none follows the last segment.
const QString kQuebra = QStringLiteral("\r\n");

// The digits of a text as a number, written again without leading zeros and fitted to
// ATamanho (its first digits when longer), appended to ADestino; no digit raises the
// conversion error. Read for every title: the digits go straight into place unless the
// number is too long for the quick way.
void AcrescentarNumeroAjustado(QString &ADestino, const QString &ATexto, int ATamanho)
{
    // Eighteen digits always fit a signed 64-bit number, so anything that fits this buffer needs
    // no overflow check.
    char16_t lDigitos[18];
    int n = 0;
    bool lAlgum = false;
    for (const QChar c : ATexto) {
        const char16_t d = c.unicode();
        if (d < u'0' || d > u'9')
            continue;
        // Noted before zeros are skipped, so that "000" still counts as a number and only a text
        // without digits is an error.
        lAlgum = true;
        if (n == 0 && d == u'0')
            continue;
        // A nineteenth significant digit may pass 64 bits. The whole text is then converted again
        // by StrToInt64, which checks the range; nothing has been appended to ADestino yet.
        if (n == int(std::size(lDigitos))) {
            ADestino += PadLeft(QString::number(StrToInt64(TPZ_String::GetNumber(ATexto))), ATamanho, u'0');
            return;
        }
        lDigitos[n++] = d;
    }
    // Called only for its conversion error: an empty text is no number.
    if (!lAlgum)
        StrToInt64(QString());
    // The text held only zeros, all skipped above; one is put back so that the value 0 is written.
    if (n == 0)
        lDigitos[n++] = u'0';
    // The text grows by exactly ATamanho characters, and the fill and the copy below cover all of
    // them. With "123-4" and size 8, n is 4, so four zeros and "1234" give "00001234". With more
    // digits than ATamanho there are no zeros and the first ATamanho digits are kept.
    const qsizetype lInicio = ADestino.size();
    ADestino.resize(lInicio + ATamanho);
    char16_t *p = reinterpret_cast<char16_t *>(ADestino.data()) + lInicio;
    const int lZeros = qMax(0, ATamanho - n);
    std::fill_n(p, lZeros, u'0');
    std::copy_n(lDigitos, ATamanho - lZeros, p + lZeros);
}

// The same for the barcode, where a value that is no number (or passes 32 bits) is 0.
QString NumeroOuZero(const QString &ATexto, int ATamanho, bool A64Bits = false)
{
    // Punctuation is dropped before the conversion. In the 32-bit form "2147483647" is kept while
    // "2147483648" fails and becomes 0; no error is raised in either form, unlike
    // AcrescentarNumeroAjustado.
    const QString lDigitos = TPZ_String::GetNumber(ATexto);
    bool lOk = false;
    qint64 n = A64Bits ? lDigitos.toLongLong(&lOk) : qint64(lDigitos.toInt(&lOk));
    return PadLeft(QString::number(lOk ? n : 0), ATamanho, u'0');
}

}  // namespace

TDOZuBancoAilos::TDOZuBancoAilos(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // The 17 of the number is the sum of its two parts, 8 positions of account with digit and 9 of
    // the title's own number; MontarNossoNumeroCompleto relies on the same split.
    fpDigito = 0;
    fpNome = QStringLiteral("AILOS");
    fpNumero = 85;
    fpTamanhoMaximoNossoNum = 17;
    fpTamanhoConta = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

QString TDOZuBancoAilos::GetLocalPagamento()
{
    return QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos.");
}

// --- numbers

QString TDOZuBancoAilos::MontarNossoNumeroCompleto(const TDOZuTitulo &ATitulo) const
{
    // An account "1234567" with digit "8" and a title number "42" give "12345678" followed by
    // "000000042". The empty test on FContaAjustada matters on the first call: a blank account
    // equals the blank fields remembered so far, and without the test it would yield a nine-digit
    // number instead of the conversion error.
    const TDOZuCedente &c = Boleto().Cedente();
    // The account part is the same for every title of a file: worked out again only when it changes.
    if (c.Conta() != FContaLida || c.ContaDigito() != FDigitoLido || FContaAjustada.isEmpty()) {
        QString lConta;
        AcrescentarNumeroAjustado(lConta, c.Conta() + c.ContaDigito(), 8);
        // The key is stored only after the conversion has succeeded, so an account that raises an
        // error never marks the cached part as current.
        FContaLida = c.Conta();
        FDigitoLido = c.ContaDigito();
        FContaAjustada = lConta;
    }
    QString lNumero;
    lNumero.reserve(17);
    lNumero += FContaAjustada;
    AcrescentarNumeroAjustado(lNumero, ATitulo.NossoNumero(), 9);
    return lNumero;
}

// Weights 9 down to 2 from the right; the digit is the remainder itself, 10 giving 1.
QString TDOZuBancoAilos::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The weights are set after CalculoPadrao so that they hold for this calculation. The digit
    // comes from ModuloFinal, the remainder, and not from DigitoFinal: 7 gives "7", 0 gives "0",
    // and 10 becomes "1" to stay one character long.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetMultiplicadorInicial(9);
    fpModulo.SetDocumento(MontarNossoNumeroCompleto(ATitulo));
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    return r == 10 ? QStringLiteral("1") : QString::number(r);
}

// The width does not depend on the arguments. The account is demanded here because the first eight
// digits of the number are made from it.
int TDOZuBancoAilos::CalcularTamMaximoNossoNumero(const QString &, const QString &, const QString &)
{
    if (Boleto().Cedente().Conta().trimmed().isEmpty())
        throw Exception(QStringLiteral("Banco Cecred requer que a Conta seja informada."));
    return 17;
}

QString TDOZuBancoAilos::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return MontarNossoNumeroCompleto(ATitulo); }

// The account is written as a plain number, without leading zeros, and as 0 when it is not one.
// Agency "0101" digit "5" with account "0012345" digit "6" gives "0101-5/12345-6".
QString TDOZuBancoAilos::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    bool lOk = false;
    const qint64 lConta = c.Conta().trimmed().toLongLong(&lOk);
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + QString::number(lOk ? lConta : 0) + u'-' + c.ContaDigito();
}

// The parts take 6 + 8 + 9 + 2 = 25 positions, the length of a boleto's free field. Only the
// agreement is read as 64 bits; account and title number become zeros when they pass 32 bits. The
// title's number goes in alone, because the account already has its own part.
QString TDOZuBancoAilos::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return NumeroOuZero(c.Convenio(), 6, true) + NumeroOuZero(c.Conta() + c.ContaDigito(), 8) +
           NumeroOuZero(ATitulo.NossoNumero(), 9) + PadRight(ATitulo.Carteira(), 2, u'0');
}

// "1" stands for protest, counted in calendar or working days, "2" for negativation and "3" for
// neither. DefineProtestoNegativacao branches on these same texts, so the two methods must change
// together.
QString TDOZuBancoAilos::DefineCodigoProtesto(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido:
    case cnProtestarUteis: return QStringLiteral("1");
    case cnNegativar: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

// Leaves its result in two fields shared by all titles, so it has to run for each title before
// they are read. A zero date marks a title with neither protest nor negativation;
// PrepararTitulo240 then writes "00" whatever the days text holds.
void TDOZuBancoAilos::DefineProtestoNegativacao(const TDOZuTitulo &ATitulo)
{
    const QString lCodigo = DefineCodigoProtesto(ATitulo);
    if (lCodigo == u"1") {
        fDataProtestoNegativacao = ATitulo.DataProtesto();
        fDiasProtestoNegativacao = QString::number(ATitulo.DiasDeProtesto());
    } else if (lCodigo == u"2") {
        fDataProtestoNegativacao = ATitulo.DataNegativacao();
        fDiasProtestoNegativacao = QString::number(ATitulo.DiasDeNegativacao());
    } else {
        fDataProtestoNegativacao = 0;
        fDiasProtestoNegativacao = QStringLiteral("3");
    }
}

// --- code tables: the layout of the file being read or written chooses them

TDOZuTipoOcorrencia TDOZuBancoAilos::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The same code can mean different things in the two layouts, so the table is chosen at each
    // call from the boleto's current LayoutRemessa, for return files too.
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return ComDoisDigitos(ACodOcorrencia, [l240](QStringView c) { return TabelasBancoAilos::Ocorrencias(l240).Membro(c); });
}

QString TDOZuBancoAilos::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoAilos::Ocorrencias(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

QString TDOZuBancoAilos::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoAilos::Ocorrencias(Boleto().LayoutRemessa() == c240).TextoDoMembro(ATipoOcorrencia);
}

QString TDOZuBancoAilos::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoAilos::DescricaoMotivo(Boleto().LayoutRemessa() == c240, ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoAilos::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoAilos::OcorrenciasRemessa().Membro(c); });
}

// --- CNAB 240

void TDOZuBancoAilos::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    TValores &v = FValores;
    v.NossoNumero = MontarNossoNumeroCompleto(ATitulo);
    v.Movimento = TabelasBancoAilos::Movimentos(true).Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    // The kind is worked out, the title keeps its own.
    v.Especie = ATitulo.EspecieDoc() == u"DM" ? QStringLiteral("02") : QStringLiteral("04");
    // Interest needs both an amount and a start date; with either absent the code is "3" and the
    // date zeros. A title that has both but another kind of interest also gets "3", yet keeps its
    // date.
    const bool lComMora = ATitulo.ValorMoraJuros() > 0 && ATitulo.DataMoraJuros() > 0;
    v.CodigoMora = !lComMora                                   ? QStringLiteral("3")
                   : ATitulo.CodigoMoraJuros() == cjValorDia   ? QStringLiteral("1")
                   : ATitulo.CodigoMoraJuros() == cjTaxaMensal ? QStringLiteral("2")
                                                               : QStringLiteral("3");
    v.DataMora = lComMora ? DataOuZeros(ATitulo.DataMoraJuros(), "ddmmyyyy") : QStringLiteral("00000000");
    v.Protesto = DefineCodigoProtesto(ATitulo);
    // Has to come before DiasProtesto, which reads the date and days it stores. The days are sent
    // only when that date falls after the due date.
    DefineProtestoNegativacao(ATitulo);
    v.DiasProtesto = fDataProtestoNegativacao != 0 && fDataProtestoNegativacao > ATitulo.Vencimento()
                         ? PadLeft(fDiasProtestoNegativacao, 2, u'0')
                         : QStringLiteral("00");
    // Code "1" sends an amount and "2" the percentage itself. On a document of 200.00 with a fine
    // of 2, the first sends 4.00 and the second 2.00, both through Centavos. Without a positive
    // percentage the value is 0.
    const bool lValorMulta = ATitulo.CodigoMulta() == cmPercentual || ATitulo.MultaValorFixo();
    v.CodigoMulta = lValorMulta ? QStringLiteral("1") : QStringLiteral("2");
    v.ValorMulta = ATitulo.PercentualMulta() <= 0 ? 0
                   : lValorMulta ? Centavos(ATitulo.ValorDocumento().ToDouble() * ATitulo.PercentualMulta() / 100)
                                 : Centavos(ATitulo.PercentualMulta());
    switch (Boleto().Cedente().ResponEmissao()) {
    case tbCliEmite: v.Emissao = QStringLiteral("22"); break;
    case tbBancoEmite: v.Emissao = QStringLiteral("11"); break;
    case tbBancoReemite: v.Emissao = QStringLiteral("41"); break;
    case tbBancoNaoReemite: v.Emissao = QStringLiteral("52"); break;
    default: v.Emissao = QStringLiteral("32"); break;  // the bank pre-issues, the beneficiary hands out
    }
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada: v.Carteira = QStringLiteral("2"); break;
    case tcCaucionada: v.Carteira = QStringLiteral("3"); break;
    case tcDescontada: v.Carteira = QStringLiteral("4"); break;
    default: v.Carteira = QStringLiteral("1"); break;
    }
    // The lines trimmed and joined by blanks, then the whole trimmed and cut to 200.
    QString lMensagem;
    // A blank line in the middle still adds its separator, so "a", "" and "b" become "a" and "b"
    // with two blanks between them.
    for (int i = 0; i < ATitulo.Mensagem().Count(); ++i) {
        if (i > 0)
            lMensagem += u' ';
        lMensagem += QStringView(ATitulo.Mensagem().Strings(i)).trimmed();
    }
    lMensagem = std::move(lMensagem).trimmed();
    lMensagem.truncate(200);
    v.Mensagem = lMensagem;
}

// Starts a new lot: every counter and total is cleared here, so titles generated before this call
// would be lost from the trailer's figures.
QString TDOZuBancoAilos::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    fCountRegR = 0;
    fCountRegS = 0;
    fValorTotalDocs = 0;
    fpQtdRegsLote = 0;
    FTitulosLote = 0;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

QString TDOZuBancoAilos::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo240(ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The segment count travels through the context: it starts from the lot's figure, the records
    // advance it, and it is stored back after the last one. That keeps the numbering running from
    // one title to the next.
    c.SegmentosLote = fpQtdRegsLote;
    QString lTexto;
    // Room for the largest case, four segments of 240 characters, each with a two-character line
    // break.
    lTexto.reserve(4 * (240 + 2));
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoP), c, lTexto);
    lTexto += kQuebra;
    AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoQ), c, lTexto);
    // Segment R exists only for a fine and S only for a message. Each is counted as it is written,
    // so the counts match the optional records in the lot.
    if (ATitulo.PercentualMulta() > 0) {
        lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoR), c, lTexto);
        ++fCountRegR;
    }
    if (ATitulo.Mensagem().Count() > 0) {
        lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoS), c, lTexto);
        ++fCountRegS;
    }
    fpQtdRegsLote = c.SegmentosLote;
    fValorTotalDocs += ATitulo.ValorDocumento().ToDouble();
    ++FTitulosLote;
    return lTexto;
}

QString TDOZuBancoAilos::GerarRegistroTrailler240(TStringList &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    const QString lTexto =
        MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
    // Cleared only once both trailers are built, so a field that reads the count from the bank
    // still finds the lot's figure. The other totals stay readable until the next header.
    fpQtdRegsLote = 0;
    return lTexto;
}

// --- CNAB 400

void TDOZuBancoAilos::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    TValores &v = FValores;
    v.NossoNumero = MontarNossoNumeroCompleto(ATitulo);
    v.Movimento = TabelasBancoAilos::Movimentos(false).Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    const QString &e = ATitulo.EspecieDoc();
    v.Especie = e == u"DM" ? QStringLiteral("01") : e == u"NP" ? QStringLiteral("02") : e == u"NS" ? QStringLiteral("03")
              : e == u"RC" ? QStringLiteral("05") : e == u"LC" ? QStringLiteral("08") : e == u"DS" ? QStringLiteral("12")
              : e == u"ND" ? QStringLiteral("13") : QStringLiteral("00");
    v.Cobranca = QString(5, u' ');
    // The portfolio must be a number: a blank or other text raises the conversion error here,
    // before any line is added to the file. Only portfolios 11 and 17 carry a collection kind; the
    // rest keep five blanks.
    const int lCarteira = StrToInt(ATitulo.Carteira().trimmed());
    if (lCarteira == 11 || lCarteira == 17) {
        switch (ATitulo.CaracTitulo()) {
        case tcVinculada: v.Cobranca = QStringLiteral("02VIN"); break;
        case tcDescontada: v.Cobranca = QStringLiteral("04DSC"); break;
        case tcVendor: v.Cobranca = QStringLiteral("08VDR"); break;
        default: break;
        }
    }
    v.Instrucao = QStringLiteral("00");
    v.DiasProtesto = QStringLiteral("  ");
    // Protest is asked for only with movements "01" and "09" and a date after the due date; the
    // days are the distance between the two. Due on the 10th and protested on the 15th gives
    // instruction "06" and days "05". Movement "02" gets "44" and blank days.
    if ((v.Movimento == u"01" || v.Movimento == u"09") && ATitulo.DataProtesto() > 0 &&
        ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        v.Instrucao = QStringLiteral("06");
        v.DiasProtesto = PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto())), 2, u'0');
    } else if (v.Movimento == u"02") {
        v.Instrucao = QStringLiteral("44");
    }
}

void TDOZuBancoAilos::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // The count is taken before the line is added, so it is the number of lines that precede this
    // record.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoAilos::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararTitulo400(ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe7), c));
    if (ATitulo.PercentualMulta() > 0) {
        // Counted again because the detail has just been added: if it saw 1 line before it, the
        // fine record sees 2.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe5), c));
    }
}

void TDOZuBancoAilos::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

// --- returns

void TDOZuBancoAilos::LerRetorno400(TStringList &ARetorno)
{
    // Set before the base reader runs so that it works with 17 positions, and again afterwards so
    // that later calls find the same width.
    fpTamanhoMaximoNossoNum = 17;
    TDOZuBancoClass::LerRetorno400(ARetorno);
    fpTamanhoMaximoNossoNum = 17;
}

void TDOZuBancoAilos::LerRetorno240(TStringList &ARetorno)
{
    TDOZuBancoClass::LerRetorno240(ARetorno);
    fpTamanhoMaximoNossoNum = 17;
}
