/*
 * Turns titles into barcode keys, printed numbers and CNAB 400 or CNAB 240 remittance records. A
 * header call clears the running totals and works out the assignor's data; each title call then
 * derives its own values, stores them in FValores and has the layout build the records from a
 * context that carries this object. The trailer comes last, because the total and the segment
 * counts are gathered from the titles before it. CNAB 400 methods add lines to the list they
 * receive, while CNAB 240 methods return text with the records joined by line breaks.
 */
#include "boleto/bancos/DOZuBanrisul.h"

#include <cmath>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ChaveASBACE.h"
#include "boleto/bancos/TabelasBanrisul.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// Not cut: a count of more digits than its field is refused by the record.
QString Dias(TDateTime ADe, TDateTime AAte) { return QString::number(DaysBetween(ADe, AAte)).rightJustified(2, u'0'); }

// The beneficiary code of the barcode: from layout 103 a 13-character code keeps its last nine.
QString CodigoBarras(const TDOZuCedente &ACedente, bool AVersao103)
{
    // A code "0123456789012" gives "456789012" under layout 103; a code of another length, or an
    // older layout, passes through whole.
    const QString &lCodigo = ACedente.CodigoCedente();
    return AVersao103 && lCodigo.size() == 13 ? lCodigo.mid(4) : lCodigo;
}

}  // namespace

TDOZuBanrisul::TDOZuBanrisul(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNumero = 41;
    fpDigito = 8;
    fpNome = QStringLiteral("Banrisul");
    // These sizes go with the eight-digit padding used below for the barcode, the printed number
    // and the check digits; change them together.
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 1;
    // Starts below 103, so Versao103() is false and the older forms are written until this version
    // is raised.
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 20;
    fpCodigosMoraAceitos = QStringLiteral("0123");
    fpOrientacoesBanco.Clear();
    fpOrientacoesBanco.Add(QStringLiteral("SAC       BANRISUL - 0800 646 1515") + kQuebra +
                           QStringLiteral("OUVIDORIA BANRISUL - 0800 644 2200"));
}

QString TDOZuBanrisul::CalculaDigitosChaveASBACE(const QString &AChaveASBACESemDigito)
{
    return ChaveASBACE::Digitos(AChaveASBACESemDigito);
}

// --- numbers

QString TDOZuBanrisul::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    QString lChave;
    lChave.reserve(25);
    // The widths add up to 1 + 1 + 4 + 7 + 8 + 2 = 23 characters, and the two check digits
    // complete the 25 of a barcode's free field. The digits are taken over everything before them,
    // so they must be appended last.
    lChave += lCedente.ResponEmissao() == tbCliEmite ? u'2' : u'1';
    lChave += u'1';
    lChave += PadLeft(lCedente.Agencia().trimmed().left(4), 4, u'0');
    lChave += PadLeft(SoDigitos(CodigoBarras(lCedente, Versao103())), 7, u'0');
    lChave += PadLeft(ATitulo.NossoNumero(), 8, u'0');
    lChave += QStringLiteral("40");
    return lChave + CalculaDigitosChaveASBACE(lChave);
}

QString TDOZuBanrisul::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Padding comes before the digits are worked out, so that they cover the same eight characters
    // that are printed: 123 becomes "00000123", then a dot and its two digits.
    const QString lNumero = PadLeft(ATitulo.NossoNumero(), 8, u'0');
    return lNumero + u'.' + CalculaDigitosChaveASBACE(lNumero);
}

QString TDOZuBanrisul::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString &lCodigo = lCedente.CodigoCedente();
    // The newer form has no separators: a 13-character code stands alone, and a code of another
    // length gets the agency in front.
    if (Versao103())
        return lCodigo.size() == 13 ? lCodigo : lCedente.Agencia() + lCodigo;
    // Agency "1234" with digit "5" and code "123456789" gives "1234-5/1234567-89"; without an
    // agency digit the "-5" is left out.
    QString lCampo = lCedente.Agencia().left(4);
    if (!lCedente.AgenciaDigito().isEmpty())
        lCampo += u'-' + lCedente.AgenciaDigito();
    return lCampo + u'/' + lCodigo.left(7) + u'-' + lCodigo.mid(7, 2);
}

// --- occurrence tables

TDOZuTipoOcorrencia TDOZuBanrisul::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is picked by the remittance layout set on the boleto, so that setting decides how
    // a code is read even when it came from elsewhere. The next two methods follow the same choice
    // and must stay in step with it.
    return TabelasBanrisul::CodOcorrenciaToTipo(ACodOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBanrisul::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBanrisul::TipoOcorrenciaToCod(ATipoOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBanrisul::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from type to code and from code to text, both under the same layout, so a type without
    // a code of its own has no description of its own either.
    return TabelasBanrisul::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)),
                                               Boleto().LayoutRemessa() == c240);
}

QString TDOZuBanrisul::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    return TabelasBanrisul::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBanrisul::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // The lookup is by text of at least two digits, so 2 is searched as "02".
    return TabelasBanrisul::OcorrenciasRemessa().Membro(PadLeft(QString::number(ACodOcorrencia), 2, u'0'));
}

// --- remittances

void TDOZuBanrisul::PrepararArquivo()
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    TArquivo a;
    // Padded to 13 digits, so it is never empty once prepared; the title methods rely on that to
    // tell whether the preparation has run. Agency "0123" and code "456789012" give
    // "0123456789012".
    a.Empresa = PadLeft(lCedente.Agencia().trimmed().left(4) + SoDigitos(lCedente.CodigoCedente()), 13, u'0');
    a.Agencia = SoDigitos(lCedente.Agencia());
    a.Conta = SoDigitos(lCedente.Conta());
    a.AgenciaDigito = lCedente.AgenciaDigito().left(1);
    a.ContaDigito = lCedente.ContaDigito().left(1);
    a.Convenio = Versao103() ? LetrasEDigitos(lCedente.Convenio()) : SoDigitos(lCedente.Convenio());
    // Both forms must be 61 characters long to fill positions 180 to 240: 20 + 16 + 1 + 12 + 3 + 9
    // for the newer layout, 28 + 33 for the older one.
    a.FimSegmentoR = Versao103() ? QString(20, u' ') + QString(16, u'0') + u' ' + QString(12, u'0') +
                                       QStringLiteral("  0") + QString(9, u' ')
                                 : QString(28, u'0') + QString(33, u' ');
    // Replaces the whole set at once, so nothing from an earlier assignor or layout version is
    // left behind.
    FArquivo = std::move(a);
}

void TDOZuBanrisul::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // The total runs across calls and the CNAB 400 trailer does not clear it, so each new file
    // depends on this reset.
    FTotal = Currency();
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Taken before the record is added, so it counts only the lines already in the list; the
    // detail and trailer methods do the same.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBanrisul::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Lets a title be written without a header call first. Data already prepared are kept, so a
    // change to the assignor takes effect only at the next header.
    if (FArquivo.Empresa.isEmpty())
        PrepararArquivo();
    const TDOZuCedente &lCedente = Boleto().Cedente();
    TValores v;
    v.Digitos = CalculaDigitosChaveASBACE(ATitulo.NossoNumero());
    v.Movimento = TabelasBanrisul::Movimentos400().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada: v.Carac = QStringLiteral("C"); break;
    case tcVendor: v.Carac = QStringLiteral("F"); break;
    default: v.Carac = QStringLiteral("1"); break;
    }
    switch (lCedente.ResponEmissao()) {
    case tbBancoEmite: v.Emissao = QStringLiteral("06"); break;
    case tbBancoReemite: v.Emissao = QStringLiteral("04"); break;
    default: v.Emissao = QStringLiteral("08"); break;
    }
    // The bank's defaults for the instructions: protest (09), write-off (15), else 23; a fine
    // asks for 18 in the second place.
    const TDateTime lVencimento = ATitulo.Vencimento();
    // A date counts only when it is set and falls after the due date; one on the due date itself
    // is treated as absent.
    const bool lProtesto = ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > lVencimento;
    const bool lBaixa = ATitulo.DataBaixa() > 0 && ATitulo.DataBaixa() > lVencimento;
    v.Instrucao1 = ATitulo.Instrucao1().trimmed();
    // Protest wins when both dates apply, for the instruction as well as for the days. Due on the
    // 10th with protest on the 15th gives "05", and an instruction already on the title is kept.
    if (lProtesto || lBaixa) {
        if (v.Instrucao1.isEmpty())
            v.Instrucao1 = lProtesto ? QStringLiteral("09") : QStringLiteral("15");
        v.DiasProtestoBaixa = Dias(lVencimento, lProtesto ? ATitulo.DataProtesto() : ATitulo.DataBaixa());
    } else {
        // Neither date applies, so 23 takes the place of the title's own first instruction and the
        // days stay empty.
        v.Instrucao1 = QStringLiteral("23");
    }
    v.Instrucao2 = ATitulo.Instrucao2().trimmed();
    if (ATitulo.PercentualMulta() > 0 && v.Instrucao2.isEmpty())
        v.Instrucao2 = QStringLiteral("18");
    v.CodigoMora = ATitulo.CodigoMora().trimmed().left(1);
    if (v.CodigoMora.isEmpty())
        v.CodigoMora = QStringLiteral("0");
    // Fields hold whole numbers with implied decimals: interest of 1.25 becomes 125, and a fine of
    // 2 percent becomes 20, with one decimal.
    v.JurosValor = qint64(Round(ATitulo.ValorMoraJuros() * 100));
    v.Multa = qint64(Round(ATitulo.PercentualMulta() * 10));
    // Must be in place before the record is built, since the context reaches these values through
    // this object.
    FValores = std::move(v);
    FTotal = FTotal + ATitulo.ValorDocumento();

    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

void TDOZuBanrisul::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    // Needs the list that already holds the header and the details, because the trailer's line
    // count comes from it.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

QString TDOZuBanrisul::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Counts and total belong to one file. They are cleared here as well as in the trailer, so a
    // file abandoned halfway does not leak into the next.
    FSegmentos = 0;
    FiQtdSegmentoR = 0;
    FiQtdSegmentoY = 0;
    FTotal = Currency();
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

QString TDOZuBanrisul::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    if (FArquivo.Empresa.isEmpty())
        PrepararArquivo();
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // This instruction serves as the write-off code in CNAB 240. Only empty, 0, 1 and 2 pass, and
    // the refusal comes before FValores or any counter is touched.
    const QString lBaixa = ATitulo.Instrucao2().trimmed();
    if (!lBaixa.isEmpty() && lBaixa != QLatin1StringView("0") && lBaixa != QLatin1StringView("1") &&
        lBaixa != QLatin1StringView("2"))
        throw Exception(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    const bool l103 = Versao103();
    TValores v;
    v.Movimento = TabelasBanrisul::Movimentos240().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    // Drops the dot of the printed form, leaving the eight digits followed by the two check
    // digits.
    v.NossoNumero = SoDigitos(MontarCampoNossoNumero(ATitulo));
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada: v.Carteira = QStringLiteral("2"); break;
    case tcCaucionada: v.Carteira = QStringLiteral("3"); break;
    case tcDescontada:
        v.Carteira = QStringLiteral("4");
        v.Contrato = QStringLiteral("603015");
        break;
    default:
        v.Carteira = QStringLiteral("1");
        if (ATitulo.CaracTitulo() == tcSimples)
            v.Contrato = QStringLiteral("805076");
        break;
    }
    // The contract picked above belongs to the newer layout only; before 103 the field is emptied
    // whatever the kind of title.
    if (!l103)
        v.Contrato.clear();
    // A PIX key takes precedence over who distributes the slip, so "1" and "2" are reached only
    // without one.
    v.Distribuicao = !l103 ? QStringLiteral("0")
                     : !lCedente.PIX().Chave().isEmpty()                ? QStringLiteral("P")
                     : lCedente.IdentDistribuicao() == tbClienteDistribui ? QStringLiteral("2")
                                                                          : QStringLiteral("1");
    v.Especie = TabelasBanrisul::Especies240().CodigoDoTexto(ATitulo.EspecieDoc().trimmed());
    // Interest: the older layout only by its date; the newer one by the mora code, never on a
    // discounted title.
    const double lJuros = ATitulo.ValorMoraJuros();
    // Resets the three interest fields together, so that code 3 never goes out with a date or an
    // amount.
    const auto lSemJuros = [&] {
        v.JurosCodigo = QStringLiteral("3");
        v.JurosData.clear();
        v.JurosValor = 0;
    };
    if (!l103) {
        // The date alone decides here: with one set, code 1 is written even for zero interest;
        // without one, the amount stays at its initial 0.
        if (ATitulo.DataMoraJuros() > 0) {
            v.JurosCodigo = QStringLiteral("1");
            v.JurosData = DataOuZeros(ATitulo.DataMoraJuros(), "ddmmyyyy");
            v.JurosValor = qint64(Round(lJuros * 100));
        } else {
            v.JurosCodigo = QStringLiteral("0");
        }
    } else if (ATitulo.CaracTitulo() == tcDescontada) {
        lSemJuros();
    } else {
        // Code 1 or 2 counts only with interest above zero; other cases fall to "no interest".
        // Under code 2 the figure is a percentage, hence the 99.99 ceiling, which code 1 does not
        // have. Either is written with two decimals, 1.5 as 150.
        const int lCodigo = Inteiro(ATitulo.CodigoMora());
        if (lJuros > 0 && (lCodigo == 1 || lCodigo == 2)) {
            if (lCodigo == 2 && lJuros > 99.99)
                throw Exception(QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
            v.JurosCodigo = QString::number(lCodigo);
            v.JurosData = DataOuZeros(ATitulo.DataMoraJuros(), "ddmmyyyy");
            v.JurosValor = qint64(Round(lJuros * 100));
        } else {
            lSemJuros();
        }
    }
    QString lDias = QStringLiteral("00");
    if (ATitulo.DataProtesto() > 0)
        lDias = PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto())), 2, u'0').left(2);
    // A protest five days after the due date gives "05" and so "105"; no protest date, or one on
    // the due date, gives "000".
    v.Protesto = lDias == QLatin1StringView("00") ? QStringLiteral("000") : u'1' + lDias;
    // Comes after the day count on purpose: under the newer layout an explicit "do not protest"
    // overrides a protest date.
    if (l103 && ATitulo.CodigoNegativacao() == cnNaoProtestar)
        v.Protesto = QStringLiteral("300");
    v.Instrucao2 = lBaixa;
    // With no code given, a write-off date after the due date yields "1"; otherwise the field is
    // left blank.
    if (ATitulo.Instrucao2().isEmpty())
        v.Instrucao2 = ATitulo.DataBaixa() > 0 && ATitulo.DataBaixa() > ATitulo.Vencimento() ? QStringLiteral("1")
                                                                                             : QStringLiteral(" ");
    // Rounded half away from zero, as the bank's manual asks for the fine.
    const double lMulta = ATitulo.PercentualMulta();
    // Both forms end up with two implied decimals, but a percentage is first rounded to one: 2.25
    // gives 22.5, then 23, then 230. A fixed amount of 10.50 gives 1050.
    v.Multa = ATitulo.MultaValorFixo() ? qint64(std::round(lMulta * 100)) : qint64(std::round(lMulta * 10)) * 10;
    FValores = std::move(v);

    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The context starts from the count left by the earlier titles and hands it back below, so the
    // count runs on through the batch instead of restarting at each title.
    c.SegmentosLote = FSegmentos;
    const bool lMultaR = lMulta > 0;
    const bool lPix = !lCedente.PIX().Chave().isEmpty();
    const TDOZuListadeNFes &lNotas = ATitulo.ListaDadosNFe();
    // The count is tested before the first invoice is fetched, and only that first invoice's value
    // decides whether the segment is written.
    const bool lNotasY = l103 && lNotas.Count() > 0 && lNotas.GetObject(0)->ValorNFe() > Currency();
    QString lTexto;
    // Room for 240 characters and a line break per record; with a fine only, that is 3 x 242 =
    // 726. It spares reallocations and does not limit the text.
    lTexto.reserve((2 + int(lMultaR) + int(lPix) + int(lNotasY)) * (240 + 2));
    // The break goes before every record but the first, so the returned text has no trailing line
    // break.
    const auto lSegmento = [&](TTipoRegistroCnab ATipo) {
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(ATipo), c, lTexto);
    };
    lSegmento(TTipoRegistroCnab::SegmentoP);
    lSegmento(TTipoRegistroCnab::SegmentoQ);
    if (lMultaR)
        lSegmento(TTipoRegistroCnab::SegmentoR);
    if (lPix)
        lSegmento(TTipoRegistroCnab::SegmentoY);
    // This record has the same type as the PIX one but lives in a layout of its own, so the
    // lambda, tied to the main layout, cannot write it. Segments P and Q are already there, hence
    // the unconditional break.
    if (lNotasY) {
        lTexto += kQuebra;
        AcrescentarRegistro(LayoutNotas240().Registro(TTipoRegistroCnab::SegmentoY), c, lTexto);
    }
    // Updated only after the segments are built, so a title refused by an exception leaves the
    // counts and the total as they were.
    FiQtdSegmentoR += int(lMultaR);
    FiQtdSegmentoY += int(lPix) + int(lNotasY);
    FSegmentos = c.SegmentosLote;
    FTotal = FTotal + ATitulo.ValorDocumento();
    return lTexto;
}

QString TDOZuBanrisul::GerarRegistroTrailler240(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    const QString lTexto =
        MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
    // Cleared only once the text is ready, because the trailers are built from these same counts
    // and total.
    FSegmentos = 0;
    FiQtdSegmentoR = 0;
    FiQtdSegmentoY = 0;
    FTotal = Currency();
    return lTexto;
}
