/*
 * Answers three GNRE SOAP operations registered on a TFakeSefaz with XML built by hand. Each
 * request goes through Conferir, its findings go to Registrar, and a static Resposta function then
 * builds the body that the handler wraps. Recepcao parses the batch's guides and stores them under
 * a new receipt number, which a later result query must quote to get them back. FMutex guards the
 * settings, the stored batches and the counters. Registrar locks it too, so the handlers take it
 * only after Registrar has returned.
 */
#include "FakeGnre.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

const QString kWebservice = QStringLiteral("http://www.gnre.pe.gov.br/webservice/");

// Gives an empty string when the message is valid. Each failure path returns some text, so the
// caller needs only isEmpty() to tell the two apart.
QString Xmllint(const QString &pSchema, const QByteArray &pXml)
{
    // The X's are replaced to make a unique name, so parallel runs don't share a file. The file is
    // removed when this object goes out of scope, after xmllint has ended.
    QTemporaryFile arquivo(QDir::tempPath() + QStringLiteral("/fakegnre-XXXXXX.xml"));
    if (!arquivo.open())
        return QStringLiteral("arquivo temporário");
    arquivo.write(pXml);
    // Closing flushes the buffered bytes to disk; without it xmllint could read a cut message. The
    // name stays valid after the close.
    arquivo.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                        pSchema, arquivo.fileName()});
    // This is also false when the program could not be started, so a machine without xmllint
    // reports the same text as a run over 60 seconds.
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint não terminou");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    QString erro = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // The random path is replaced by a fixed mark so the same error reads the same on each run.
    erro.replace(arquivo.fileName(), QStringLiteral("<xml>"));
    return erro.isEmpty() ? QStringLiteral("xmllint recusou") : erro.left(2000);
}

// The content of the first element of that local name (any prefix), or empty.
QString Conteudo(const QString &pXml, const QString &pTag)
{
    // One cache per thread, so each tag's pattern is compiled once there and the map needs no
    // lock.
    static thread_local QMap<QString, QRegularExpression> cache;
    auto it = cache.find(pTag);
    // The name must be followed by a space or ">", so "uf" finds <ns1:uf>PE</ns1:uf> and gives
    // "PE" but does not match <ufFavorecida>. The lazy group ends at the first closing tag of that
    // name.
    if (it == cache.end())
        it = cache.insert(pTag, QRegularExpression(QStringLiteral("<(?:\\w+:)?%1(?:\\s[^>]*)?>(.*?)</(?:\\w+:)?%1>")
                                                       .arg(QRegularExpression::escape(pTag)),
                                                   QRegularExpression::DotMatchesEverythingOption));
    const auto m = it->match(pXml);
    // An element that is present but empty can't be told from an absent one.
    return m.hasMatch() ? m.captured(1) : QString();
}

// The ampersand goes first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
// Quotes are left alone, so the result suits element content and not attribute values.
QString Escapar(QString s)
{
    return s.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

// A fixed-width line of spaces with fields put at their 1-based positions.
class TLinha {
public:
    explicit TLinha(int pTamanho) : FTexto(pTamanho, QLatin1Char(' ')) {}
    // Both ends are inclusive: Por(2, 5, "1", true) writes "0001" into columns 2 to 5. A longer
    // value is cut on the right, for numbers too, so a field within the line never moves the
    // columns after it.
    void Por(int pDe, int pAte, const QString &pValor, bool pNumero = false)
    {
        const int n = pAte - pDe + 1;
        const QString v = pNumero ? pValor.rightJustified(n, QLatin1Char('0'), true) : pValor.leftJustified(n, QLatin1Char(' '), true);
        FTexto.replace(pDe - 1, n, v);
    }
    QString Texto() const { return FTexto; }

private:
    QString FTexto;
};

// The cents are padded to two digits: 1005 gives "10.05" and not "10.5".
QString Valor(qint64 pCentavos) { return QStringLiteral("%1.%2").arg(pCentavos / 100).arg(pCentavos % 100, 2, 10, QLatin1Char('0')); }

QString Agora() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

} // namespace

// The handlers capture this and FSefaz is kept by reference, so this object must live as long as
// requests can arrive, and pSefaz must outlive the calls made here.
TFakeGnre::TFakeGnre(TFakeSefaz &pSefaz, const TOpcoes &pOpcoes) : FSefaz(pSefaz), FOpcoes(pOpcoes)
{
    FSefaz.Servico(QString::fromLatin1(kCaminhoRecepcao), QString(), [this](const auto &c) { return Recepcao(c); });
    FSefaz.Servico(QString::fromLatin1(kCaminhoResultado), QString(), [this](const auto &c) { return Resultado(c); });
    FSefaz.Servico(QString::fromLatin1(kCaminhoConfigUF), QString(), [this](const auto &c) { return ConfigUF(c); });
}

// Both data versions point at the same three addresses, since the layout of a request is read from
// its message and not from its path.
QString TFakeGnre::Catalogo(const QString &pAmbiente) const
{
    QString r = QStringLiteral("[GNRE_PE_%1]\r\n").arg(pAmbiente);
    for (const char *v : {"1.00", "2.00"}) {
        r += QStringLiteral("GnreRecepcao_%1=%2\r\n").arg(QLatin1String(v), FSefaz.Url(QString::fromLatin1(kCaminhoRecepcao)));
        r += QStringLiteral("GnreRetRecepcao_%1=%2\r\n").arg(QLatin1String(v), FSefaz.Url(QString::fromLatin1(kCaminhoResultado)));
        r += QStringLiteral("GnreConsultaConfigUF_%1=%2\r\n").arg(QLatin1String(v), FSefaz.Url(QString::fromLatin1(kCaminhoConfigUF)));
    }
    return r;
}

// The setting holds until it is changed. An empty description makes Recepcao use its success text,
// and a failed check overrides both values.
void TFakeGnre::SetRecepcao(int pCodigo, const QString &pDescricao)
{
    QMutexLocker l(&FMutex);
    FCodigoRecepcao = pCodigo;
    FDescricaoRecepcao = pDescricao;
}

// The list is copied under the lock, so later requests do not change what the caller holds.
QStringList TFakeGnre::Problemas() const
{
    QMutexLocker l(&FMutex);
    return FProblemas;
}

// Refused batches are in this list too, as Recepcao stores the message before it looks at the
// outcome.
QList<QByteArray> TFakeGnre::Lotes() const
{
    QMutexLocker l(&FMutex);
    return FLotesRecebidos;
}

// Counts result queries only, those answered with an error included; configuration queries are not
// counted.
int TFakeGnre::Consultas() const
{
    QMutexLocker l(&FMutex);
    return FConsultas;
}

// Sums the time spent in Recepcao and Resultado, with the xmllint runs and the wait for the lock.
// ConfigUF adds nothing to it.
qint64 TFakeGnre::TempoProprioNs() const
{
    QMutexLocker l(&FMutex);
    return FTempoNs;
}

// The caller must not hold FMutex: it is not recursive, and locking it again on the same thread
// would hang.
void TFakeGnre::Registrar(const QStringList &pProblemas)
{
    QMutexLocker l(&FMutex);
    FProblemas << pProblemas;
}

// Starts from the problems the SOAP layer found and adds each failed check instead of stopping at
// the first. The order matters, because Recepcao quotes the first one in its refusal. It reads
// only FOpcoes and the request, so it can run without the lock.
QStringList TFakeGnre::Conferir(const TFakeSefaz::TChamada &pChamada, const QString &pServico, const QString &pSchema) const
{
    QStringList r = pChamada.Problemas;
    const QString envelope = QString::fromUtf8(pChamada.Envelope);
    // The header's content must be exactly the two unprefixed elements in this order, such as
    // <cUF>26</cUF><versaoDados>1.00</versaoDados>. A space between them is enough to fail.
    const QString cabecalho = Conteudo(envelope, QStringLiteral("gnreCabecMsg"));
    if (cabecalho.isEmpty())
        r << QStringLiteral("%1: sem cabeçalho gnreCabecMsg").arg(pServico);
    else if (!QRegularExpression(QStringLiteral("^<cUF>\\d{2}</cUF><versaoDados>[12]\\.00</versaoDados>$")).match(cabecalho).hasMatch())
        r << QStringLiteral("%1: cabeçalho \"%2\"").arg(pServico, cabecalho);
    // Namespace and action are both expected to be the base address followed by the service name,
    // compared exactly, case included.
    if (pChamada.NamespaceCorpo != kWebservice + pServico)
        r << QStringLiteral("%1: namespace do corpo \"%2\"").arg(pServico, pChamada.NamespaceCorpo);
    if (pChamada.Acao != kWebservice + pServico)
        r << QStringLiteral("%1: ação \"%2\"").arg(pServico, pChamada.Acao);
    if (pChamada.CertificadoCliente.isEmpty())
        r << QStringLiteral("%1: sem certificado do cliente").arg(pServico);
    if (!FOpcoes.PastaSchemas.isEmpty()) {
        // A plain text search: a message without this exact attribute, double quotes included, is
        // checked as layout 1.00.
        const bool v2 = pChamada.Mensagem.contains("versao=\"2.00\"");
        // pSchema is the name without its version: "lote_gnre" becomes "lote_gnre_v1.00.xsd". If
        // that file is not in the folder the check is skipped without a problem being recorded,
        // for 1.00 as for 2.00.
        const QString arquivo = QDir(FOpcoes.PastaSchemas).filePath(pSchema + (v2 ? QStringLiteral("_v2.00.xsd") : QStringLiteral("_v1.00.xsd")));
        // No 2.00 package is published in full: those messages are checked where one is installed.
        if (QFileInfo::exists(arquivo)) {
            const QString erro = Xmllint(arquivo, pChamada.Mensagem);
            if (!erro.isEmpty())
                r << QStringLiteral("%1: schema: %2").arg(pServico, erro);
        }
    }
    return r;
}

// Cuts the batch by text and not with an XML parser, so the guide elements must carry no prefix.
// The result keeps the batch order, and the place in it later gives each guide its numbers.
QList<TFakeGnre::TGuiaRecebida> TFakeGnre::GuiasDoLote(const QByteArray &pLote)
{
    QList<TGuiaRecebida> r;
    const QString lote = QString::fromUtf8(pLote);
    // The lazy match ends each guide at its own closing tag; a greedy one would take the whole
    // batch as one guide.
    static const QRegularExpression guia(QStringLiteral("<TDadosGNRE[ >].*?</TDadosGNRE>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = guia.globalMatch(lote); it.hasNext();) {
        const QString g = it.next().captured(0);
        TGuiaRecebida d;
        // The layout is decided guide by guide, and versao has to be the first attribute, after
        // one space, for a guide to be read as 2.00.
        const bool v2 = g.startsWith(QLatin1String("<TDadosGNRE versao"));
        d.UF = Conteudo(g, v2 ? QStringLiteral("ufFavorecida") : QStringLiteral("c01_UfFavorecida"));
        d.Receita = Conteudo(g, v2 ? QStringLiteral("receita") : QStringLiteral("c02_receita"));
        // The first CNPJ anywhere in the guide is taken; CPF is read only if there is none.
        d.Documento = Conteudo(g, QStringLiteral("CNPJ"));
        if (d.Documento.isEmpty())
            d.Documento = Conteudo(g, QStringLiteral("CPF"));
        d.RazaoSocial = Conteudo(g, v2 ? QStringLiteral("razaoSocial") : QStringLiteral("c16_razaoSocialEmitente"));
        d.Identificador = Conteudo(g, v2 ? QStringLiteral("identificadorGuia") : QStringLiteral("c42_identificadorGuia"));
        d.Vencimento = Conteudo(g, v2 ? QStringLiteral("dataVencimento") : QStringLiteral("c14_dataVencimento"));
        d.DocOrigem = Conteudo(g, v2 ? QStringLiteral("documentoOrigem") : QStringLiteral("c04_docOrigem"));
        QString valor = Conteudo(g, v2 ? QStringLiteral("valorGNRE") : QStringLiteral("c10_valorTotal"));
        // Without a total the principal value is used. With neither, the empty text converts to 0
        // and the guide is worth zero cents.
        if (valor.isEmpty())
            valor = Conteudo(g, QStringLiteral("c06_valorPrincipal"));
        // Rounding is needed because 1.15 * 100 is slightly under 115 as a double, and plain
        // truncation would lose a cent.
        d.Centavos = qRound64(valor.toDouble() * 100);
        r << d;
    }
    return r;
}

// These three numbers depend only on the guide's position from 1, so a test can compute what it
// expects, and equal positions in two batches get equal numbers. This one has 48 characters, the
// barcode 44 and the control number 16, the widths of their fields in the version 1 line.
QString TFakeGnre::LinhaDigitavel(int pSequencial)
{
    return QStringLiteral("858%1").arg(pSequencial, 45, 10, QLatin1Char('0'));
}

QString TFakeGnre::CodigoBarras(int pSequencial) { return QStringLiteral("858%1").arg(pSequencial, 41, 10, QLatin1Char('0')); }

QString TFakeGnre::NossoNumero(int pSequencial) { return QStringLiteral("2026%1").arg(pSequencial, 12, 10, QLatin1Char('0')); }

// The receipt block exists only for code 100; for other codes pNumero and pTempo are ignored.
QByteArray TFakeGnre::RespostaRecepcao(int pCodigo, const QString &pDescricao, const QString &pNumero, int pTempo)
{
    // The description is filled in last, so a "%1" inside it can't be taken for a placeholder.
    QString r = QStringLiteral("<ns1:TRetLote_GNRE xmlns:ns1=\"%1\"><ns1:ambiente>2</ns1:ambiente>"
                               "<ns1:situacaoRecepcao><ns1:codigo>%2</ns1:codigo><ns1:descricao>%3</ns1:descricao>"
                               "</ns1:situacaoRecepcao>")
                    .arg(QLatin1String(kNameSpace))
                    .arg(pCodigo)
                    .arg(Escapar(pDescricao));
    if (pCodigo == 100)
        r += QStringLiteral("<ns1:recibo><ns1:numero>%1</ns1:numero><ns1:dataHoraRecibo>%2</ns1:dataHoraRecibo>"
                            "<ns1:tempoEstimadoProc>%3</ns1:tempoEstimadoProc></ns1:recibo>")
                 .arg(pNumero, Agora())
                 .arg(pTempo);
    return (r + QStringLiteral("</ns1:TRetLote_GNRE>")).toUtf8();
}

// Codes other than 402 and 403 give just the situation block. For those two, version 2 returns one
// XML element per guide and version 1 returns fixed-width lines as the text of a single element.
// pLinhaCurta affects only the version 1 lines of a 402.
QByteArray TFakeGnre::RespostaResultado(const QString &pRecibo, int pCodigo, bool pVersao2,
                                        const QList<TGuiaRecebida> &pGuias, int pLinhaCurta, int pMotivoRejeicao)
{
    // Codes not listed, such as the 404 and 405 that Resultado sets, take the general failure text
    // used as the default below.
    static const QMap<int, QString> kDescricoes = {
        {401, QStringLiteral("Lote em processamento")},
        {402, QStringLiteral("Lote processado com sucesso")},
        {403, QStringLiteral("Processado com pendência")},
        {400, QStringLiteral("Lote recebido")},
    };
    QString r = QStringLiteral("<ns1:TResultLote_GNRE xmlns:ns1=\"%1\"%2><ns1:ambiente>2</ns1:ambiente>"
                               "<ns1:numeroRecibo>%3</ns1:numeroRecibo><ns1:situacaoProcess><ns1:codigo>%4</ns1:codigo>"
                               "<ns1:descricao>%5</ns1:descricao></ns1:situacaoProcess>")
                    .arg(QLatin1String(kNameSpace), pVersao2 ? QStringLiteral(" versao=\"2.00\"") : QString(), pRecibo)
                    .arg(pCodigo)
                    .arg(kDescricoes.value(pCodigo, QStringLiteral("Falha no processamento do lote")));
    if (pCodigo == 402 || pCodigo == 403) {
        if (pVersao2) {
            QStringList linhasPdf;
            QString guias;
            int k = 0;
            for (const TGuiaRecebida &g : pGuias) {
                ++k;
                // The nine values go in with one call, so a "%" inside a name is not expanded
                // again. %3 appears twice because it names both the opening and the closing tag:
                // CNPJ for 14 characters, CPF for every other length.
                QString guia = QStringLiteral("<ns1:guia><ns1:situacaoGuia>%1</ns1:situacaoGuia><ns1:ufFavorecida>%2</ns1:ufFavorecida>"
                                              "<ns1:tipoGnre>0</ns1:tipoGnre><ns1:contribuinteEmitente><ns1:identificacao>"
                                              "<ns1:%3>%4</ns1:%3></ns1:identificacao><ns1:razaoSocial>%5</ns1:razaoSocial>"
                                              "</ns1:contribuinteEmitente><ns1:itensGNRE><ns1:item><ns1:receita>%6</ns1:receita>"
                                              "<ns1:documentoOrigem tipo=\"10\">%7</ns1:documentoOrigem>"
                                              "<ns1:dataVencimento>%8</ns1:dataVencimento><ns1:valor tipo=\"11\">%9</ns1:valor>"
                                              "</ns1:item></ns1:itensGNRE>")
                                    .arg(pCodigo == 403 ? QStringLiteral("1") : QStringLiteral("0"), g.UF,
                                         g.Documento.size() == 14 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), g.Documento,
                                         Escapar(g.RazaoSocial), g.Receita, g.DocOrigem, g.Vencimento, Valor(g.Centavos));
                // A 403 rejects every guide with the same reason. Payment data is given only in
                // the other branch.
                if (pCodigo == 403)
                    guia += QStringLiteral("<ns1:motivosRejeicao><ns1:motivo><ns1:codigo>%1</ns1:codigo>"
                                           "<ns1:descricao>Receita não permitida para a UF</ns1:descricao>"
                                           "<ns1:campo>receita</ns1:campo></ns1:motivo></ns1:motivosRejeicao>")
                                 .arg(pMotivoRejeicao);
                else
                    guia += QStringLiteral("<ns1:valorGNRE>%1</ns1:valorGNRE><ns1:dataLimitePagamento>%2</ns1:dataLimitePagamento>"
                                           "<ns1:identificadorGuia>%3</ns1:identificadorGuia><ns1:nossoNumero>%4</ns1:nossoNumero>"
                                           "<ns1:linhaDigitavel>%5</ns1:linhaDigitavel><ns1:codigoBarras>%6</ns1:codigoBarras>"
                                           "<ns1:qrcodePayload>00020101021226880014br.gov.bcb.pix%7</ns1:qrcodePayload>")
                                 .arg(Valor(g.Centavos), g.Vencimento, g.Identificador, NossoNumero(k), LinhaDigitavel(k),
                                      CodigoBarras(k), NossoNumero(k));
                guias += guia + QStringLiteral("</ns1:guia>");
                // Five lines per guide, the last one blank to separate it from the next. They are
                // collected for a 403 as well but are used only for a 402.
                linhasPdf << QStringLiteral("GNRE - Guia Nacional de Recolhimento de Tributos Estaduais")
                          << QStringLiteral("UF Favorecida: %1  Receita: %2").arg(g.UF, g.Receita)
                          << QStringLiteral("Valor: R$ %1").arg(Valor(g.Centavos).replace(QLatin1Char('.'), QLatin1Char(',')))
                          << QStringLiteral("Linha digitavel: %1").arg(LinhaDigitavel(k)) << QString();
            }
            r += QStringLiteral("<ns1:resultado>");
            if (pCodigo == 402)
                r += QStringLiteral("<ns1:pdfGuias>%1</ns1:pdfGuias>").arg(QString::fromLatin1(PdfGuias(linhasPdf)));
            r += guias + QStringLiteral("</ns1:resultado>");
        } else {
            QStringList linhas;
            // The header line. Its receipt field, columns 17 to 26, is exactly the 10 characters
            // of the numbers Recepcao makes.
            TLinha cab(27);
            cab.Por(1, 1, QStringLiteral("0"));
            cab.Por(2, 2, QStringLiteral("2"));
            // first() must not be called on an empty list, so a batch without guides leaves the
            // document blank.
            cab.Por(3, 16, pGuias.isEmpty() ? QString() : pGuias.first().Documento);
            cab.Por(17, 26, pRecibo);
            cab.Por(27, 27, QStringLiteral("2"));
            linhas << cab.Texto();
            int k = 0;
            for (const TGuiaRecebida &g : pGuias) {
                ++k;
                // In a 403 each guide gives a 393-character rejection line, tied to it by its
                // position in columns 2 to 5, and the continue skips the payment line.
                if (pCodigo == 403) {
                    TLinha l(393);
                    l.Por(1, 1, QStringLiteral("2"));
                    l.Por(2, 5, QString::number(k), true);
                    l.Por(6, 35, QStringLiteral("c02_receita"));
                    l.Por(36, 38, QString::number(pMotivoRejeicao));
                    l.Por(39, 393, QStringLiteral("Receita não permitida para a UF"));
                    linhas << l.Texto();
                    continue;
                }
                // Columns that no call below fills stay blank, since the line starts as spaces.
                TLinha l(1224);
                l.Por(1, 1, QStringLiteral("1"));
                l.Por(2, 5, QString::number(k), true);
                l.Por(6, 6, QStringLiteral("0"));
                l.Por(7, 8, g.UF);
                l.Por(9, 14, g.Receita, true);
                l.Por(15, 15, g.Documento.size() == 14 ? QStringLiteral("2") : QStringLiteral("1"));
                // Right-aligned with spaces, which Por does not do itself: a CNPJ of 14 digits
                // gets two spaces in front.
                l.Por(16, 31, g.Documento.rightJustified(16, QLatin1Char(' ')));
                l.Por(32, 91, g.RazaoSocial);
                l.Por(223, 223, QStringLiteral("0"));
                l.Por(545, 562, g.DocOrigem);
                // Turns yyyy-MM-dd into ddMMyyyy: "2026-07-15" becomes "15072026". An empty date
                // gives an empty text, and so eight spaces.
                const QString venc = g.Vencimento.mid(8, 2) + g.Vencimento.mid(5, 2) + g.Vencimento.left(4);
                l.Por(893, 900, venc);
                l.Por(901, 908, venc);
                l.Por(916, 918, QStringLiteral("0"), true);
                // The value goes in cents without a separator: 12345 becomes "000000000012345".
                // The three fields after it are filled with zeros.
                l.Por(919, 933, QString::number(g.Centavos), true);
                l.Por(934, 948, QStringLiteral("0"), true);
                l.Por(949, 963, QStringLiteral("0"), true);
                l.Por(964, 978, QStringLiteral("0"), true);
                l.Por(979, 1026, LinhaDigitavel(k));
                l.Por(1027, 1070, CodigoBarras(k));
                l.Por(1071, 1071, QStringLiteral("1"));
                l.Por(1072, 1087, NossoNumero(k));
                // A guide without an identifier gets ten zeros, not blanks.
                l.Por(1088, 1097, g.Identificador.isEmpty() ? QStringLiteral("0") : g.Identificador, true);
                l.Por(1098, 1098, QStringLiteral("0"));
                // The cut is made on the finished line, so the columns that remain keep their
                // places. The header line is never cut.
                linhas << (pLinhaCurta > 0 ? l.Texto().left(pLinhaCurta) : l.Texto());
            }
            // Escaping comes after the layout: "&" grows to five characters, and doing it earlier
            // would push the later fields out of their columns.
            r += QStringLiteral("<ns1:resultado>%1</ns1:resultado>").arg(Escapar(linhas.join(QStringLiteral("\r\n"))));
        }
    }
    return (r + QStringLiteral("</ns1:TResultLote_GNRE>")).toUtf8();
}

// Only 450 brings the configuration; every other code gets the refusal text and the situation
// alone. pUF is echoed and does not change the revenues listed.
QByteArray TFakeGnre::RespostaConfigUF(const QString &pUF, int pCodigo, bool pReceitaSemCodigo)
{
    const QString descricao = pCodigo == 450 ? QStringLiteral("Consulta da configuração da UF realizada com sucesso.")
                                             : QStringLiteral("UF não habilitada para a GNRE.");
    QString r = QStringLiteral("<ns1:TConfigUf xmlns:ns1=\"%1\"><ns1:ambiente>2</ns1:ambiente><ns1:uf>%2</ns1:uf>"
                               "<ns1:situacaoConsulta><ns1:codigo>%3</ns1:codigo><ns1:descricao>%4</ns1:descricao>"
                               "</ns1:situacaoConsulta>")
                    .arg(QLatin1String(kNameSpace), pUF)
                    .arg(pCodigo)
                    .arg(descricao);
    if (pCodigo == 450) {
        r += QStringLiteral("<ns1:exigeUfFavorecida campo=\"c01_UfFavorecida\">S</ns1:exigeUfFavorecida>"
                            "<ns1:exigeReceita campo=\"c02_receita\">S</ns1:exigeReceita><ns1:receitas>");
        // Builds one revenue; the three flags become S or N. pAtributos goes into the tag as it
        // is, so it must already be valid attribute text.
        auto receita = [](const QString &pAtributos, bool pProduto, bool pPeriodos, bool pCampos) {
            QString x = QStringLiteral("<ns1:receita %1>").arg(pAtributos);
            x += QStringLiteral("<ns1:exigeDetalhamentoReceita campo=\"c25_detalhamentoReceita\">N</ns1:exigeDetalhamentoReceita>");
            x += QStringLiteral("<ns1:exigeProduto campo=\"c26_produto\">%1</ns1:exigeProduto>").arg(pProduto ? 'S' : 'N');
            // The products, like the periods below, are sent even when their flag says N, so a
            // reader must go by the flag and not by the presence of the list.
            x += QStringLiteral("<ns1:produtos><ns1:produto><ns1:codigo>18</ns1:codigo><ns1:descricao>Materiais de Construção</ns1:descricao>"
                                "</ns1:produto><ns1:produto><ns1:codigo>89</ns1:codigo><ns1:descricao>Outros</ns1:descricao>"
                                "</ns1:produto></ns1:produtos>");
            x += QStringLiteral("<ns1:exigePeriodoReferencia campo=\"c05_referencia\">%1</ns1:exigePeriodoReferencia>"
                                "<ns1:exigePeriodoApuracao campo=\"periodo\">S</ns1:exigePeriodoApuracao>"
                                "<ns1:periodosApuracao><ns1:periodoApuracao><ns1:codigo>0</ns1:codigo>"
                                "<ns1:descricao>Mensal</ns1:descricao></ns1:periodoApuracao></ns1:periodosApuracao>")
                     .arg(pPeriodos ? 'S' : 'N');
            x += QStringLiteral("<ns1:exigeParcela campo=\"parcela\">N</ns1:exigeParcela>"
                                "<ns1:valorExigido campo=\"c06_valorPrincipal\">P</ns1:valorExigido>"
                                "<ns1:exigeDocumentoOrigem campo=\"c04_docOrigem\">S</ns1:exigeDocumentoOrigem>"
                                "<ns1:tiposDocumentosOrigem campo=\"c28_tipoDocOrigem\"><ns1:tipoDocumentoOrigem><ns1:codigo>10</ns1:codigo>"
                                "<ns1:descricao>Nota Fiscal</ns1:descricao></ns1:tipoDocumentoOrigem></ns1:tiposDocumentosOrigem>"
                                "<ns1:exigeContribuinteDestinatario>S</ns1:exigeContribuinteDestinatario>");
            x += QStringLiteral("<ns1:exigeCamposAdicionais campo=\"c39_camposExtras\">%1</ns1:exigeCamposAdicionais>")
                     .arg(pCampos ? 'S' : 'N');
            // Unlike products and periods, this block is absent when its flag is N.
            if (pCampos)
                x += QStringLiteral("<ns1:camposAdicionais><ns1:campoAdicional campo=\"campoExtra\"><ns1:obrigatorio>S</ns1:obrigatorio>"
                                    "<ns1:codigo campo=\"codigo\">17</ns1:codigo><ns1:tipo campo=\"tipo\">T</ns1:tipo>"
                                    "<ns1:tamanho>44</ns1:tamanho><ns1:titulo>Chave de acesso</ns1:titulo>"
                                    "</ns1:campoAdicional></ns1:camposAdicionais>");
            return x + QStringLiteral("</ns1:receita>");
        };
        r += receita(QStringLiteral("codigo=\"100099\" descricao=\"ICMS Substituição Tributária por Operação\" courier=\"N\""),
                     true, true, true);
        // The revenue without a code stands between the two that have one, so a reader that
        // stopped at it would miss 100102.
        if (pReceitaSemCodigo)
            r += receita(QStringLiteral("codigo=\"\" descricao=\"Receita sem código\""), false, false, false);
        r += receita(QStringLiteral("codigo=\"100102\" descricao=\"ICMS Consumidor Final Não Contribuinte\""), false, false, false);
        r += QStringLiteral("</ns1:receitas><ns1:exigeContribuinteEmitente>S</ns1:exigeContribuinteEmitente>"
                            "<ns1:exigeDataVencimento campo=\"c14_dataVencimento\">S</ns1:exigeDataVencimento>"
                            "<ns1:exigeConvenio campo=\"c15_convenio\">N</ns1:exigeConvenio>"
                            "<ns1:exigeDataPagamento campo=\"c33_dataPagamento\">N</ns1:exigeDataPagamento>");
    }
    return (r + QStringLiteral("</ns1:TConfigUf>")).toUtf8();
}

// Writes the PDF by hand: the content stream first, as its length is needed, then the objects, the
// cross-reference table with their byte offsets and the trailer.
QByteArray TFakeGnre::PdfGuias(const QStringList &pLinhas)
{
    QByteArray conteudo = "BT /F1 11 Tf 40 800 Td 14 TL\n";
    for (QString l : pLinhas) {
        // The backslash is escaped first; otherwise the ones added before the parentheses would be
        // doubled. "(a)" becomes "\(a\)", since bare parentheses delimit PDF strings.
        l.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('('), QLatin1String("\\(")).replace(QLatin1Char(')'), QLatin1String("\\)"));
        // One byte per character, matching the font's WinAnsiEncoding for accented letters.
        // Characters outside Latin-1 are lost.
        conteudo += "(" + l.toLatin1() + ") Tj T*\n";
    }
    conteudo += "ET\n";
    // An object's number is its place in this list plus one, and references such as "5 0 R" rely
    // on it. Moving an entry means renumbering them.
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "endstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (int i = 0; i < objetos.size(); ++i) {
        // The offset is taken before the object is appended, so it points at its number. The first
        // is 9, the size of the "%PDF-1.4" line with its newline.
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // One entry more than the objects, because entry 0 is the head of the free list: five objects
    // give "0 6".
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, which is why there is a space before the newline:
    // offset 9 is written as "0000000009 00000 n ".
    for (qsizetype p : posicoes)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    // Base64 has no character that XML needs escaped, so the caller inserts it as it is.
    return pdf.toBase64();
}

TFakeSefaz::TRespostaSefaz TFakeGnre::Recepcao(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    const QStringList problemas = Conferir(pChamada, QStringLiteral("GnreLoteRecepcao"), QStringLiteral("lote_gnre"));
    Registrar(problemas);
    TFakeSefaz::TRespostaSefaz r;
    // Locked only here, so a slow xmllint run does not hold up the setters and the other requests.
    QMutexLocker l(&FMutex);
    FLotesRecebidos << pChamada.Mensagem;
    int codigo = FCodigoRecepcao;
    QString descricao = FDescricaoRecepcao.isEmpty() ? QStringLiteral("Lote recebido com sucesso") : FDescricaoRecepcao;
    // A failed check wins over the configured code, so a test that asked for 100 still gets no
    // receipt. The answer quotes just the first problem, cut to 200 characters; Registrar has kept
    // them whole.
    if (!problemas.isEmpty()) {
        codigo = 102;
        descricao = QStringLiteral("Lote recusado: ") + problemas.first().left(200);
    }
    QString numero;
    if (codigo == 100) {
        // Only accepted batches use up a number; the first is "2600000001".
        numero = QStringLiteral("26%1").arg(++FSequencia, 8, 10, QLatin1Char('0'));
        TLote &lote = FLotes[numero];
        // The version and the guides are kept now because the result query brings only the receipt
        // number.
        lote.Versao2 = pChamada.Mensagem.contains("versao=\"2.00\"");
        lote.Guias = GuiasDoLote(pChamada.Mensagem);
    }
    r.Corpo = "<processarResponse xmlns=\"" + (kWebservice + QStringLiteral("GnreLoteRecepcao")).toUtf8() + "\">" +
              RespostaRecepcao(codigo, descricao, numero, FTempoEstimado) + "</processarResponse>";
    FTempoNs += t.nsecsElapsed();
    return r;
}

TFakeSefaz::TRespostaSefaz TFakeGnre::Resultado(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    const QStringList problemas = Conferir(pChamada, QStringLiteral("GnreResultadoLote"), QStringLiteral("lote_gnre_consulta"));
    Registrar(problemas);
    QMutexLocker l(&FMutex);
    ++FConsultas;
    const QString recibo = Conteudo(QString::fromUtf8(pChamada.Mensagem), QStringLiteral("numeroRecibo"));
    // Each query uses up one configured code, even if the checks below replace it. With 401 and
    // 401 set, valid queries get 401, 401 and then 402.
    int codigo = FResultados.isEmpty() ? 402 : FResultados.takeFirst();
    // A request that fails the checks gets 404 even when its receipt is unknown too.
    if (!problemas.isEmpty())
        codigo = 404;
    else if (!FLotes.contains(recibo))
        codigo = 405;
    // value() gives an empty version 1 batch for an unknown receipt and adds nothing to the map.
    const TLote lote = FLotes.value(recibo);
    QList<TGuiaRecebida> guias = lote.Guias;
    // Keeps the first guides: a limit of 2 on a batch of 3 leaves positions 1 and 2. Zero leaves
    // none and a negative limit leaves them as they are.
    if (FGuiasNoResultado >= 0 && guias.size() > FGuiasNoResultado)
        guias = guias.mid(0, FGuiasNoResultado);
    TFakeSefaz::TRespostaSefaz r;
    r.Corpo = "<gnreRespostaMsg xmlns=\"" + (kWebservice + QStringLiteral("GnreResultadoLote")).toUtf8() + "\">" +
              RespostaResultado(recibo, codigo, lote.Versao2, guias, FLinhaCurta, FMotivoRejeicao) + "</gnreRespostaMsg>";
    FTempoNs += t.nsecsElapsed();
    return r;
}

// Has no queue of codes: the configured one is given each time, and a failed check turns it into
// 451.
TFakeSefaz::TRespostaSefaz TFakeGnre::ConfigUF(const TFakeSefaz::TChamada &pChamada)
{
    const QStringList problemas = Conferir(pChamada, QStringLiteral("GnreConfigUF"), QStringLiteral("consulta_config_uf"));
    Registrar(problemas);
    QMutexLocker l(&FMutex);
    const QString uf = Conteudo(QString::fromUtf8(pChamada.Mensagem), QStringLiteral("uf"));
    TFakeSefaz::TRespostaSefaz r;
    r.Corpo = "<gnreRespostaMsg xmlns=\"" + (kWebservice + QStringLiteral("GnreConfigUF")).toUtf8() + "\">" +
              RespostaConfigUF(uf, problemas.isEmpty() ? FConfigUF : 451, FReceitaSemCodigo) + "</gnreRespostaMsg>";
    return r;
}
