/*
 * Sends a report to a preview window, a printer or a file. Previews are described in a
 * TVisualizacao and handed to window callbacks that SetJanelas must have installed; without them
 * the operator is warned or, for the modal form, an exception is raised. SetReportForm also
 * decides whether the data can be read in the background, and if so lists the queries and
 * connections involved. Printing and exporting generate the document at once and then pass the
 * data module to LiberarDataModule, which may delete it.
 */
#include "relatorio/uTRel_Visualisador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TComponent.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"
#include "TPortaMensagem.h"
#include "login/uT_PesquisaIni.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaida.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"
#include "enums/TExportarRel.h"

namespace {

TRel_Visualisador::TJanelas &JanelasInstaladas()
{
    static TRel_Visualisador::TJanelas j;
    return j;
}

QStringList CaptionsAbertas()
{
    return JanelasInstaladas().CaptionsAbertas ? JanelasInstaladas().CaptionsAbertas() : QStringList();
}

// A query or a data view: data the report opens itself, so a worker can too.
bool DadosProprios(const TRelPipeline &p)
{
    // A query the caller has already opened does not count, and a query takes precedence over SQL
    // text.
    if (TAbsQuery *q = p.Query())
        return !q->Active();
    return !p.SQL().trimmed().isEmpty();
}

TAbsDataBase *BaseDaConsulta(TAbsQuery *q)
{
    if (q->AbsDataBase())
        return q->AbsDataBase();
    return q->AbsTransaction() ? q->AbsTransaction()->AbsDataBase() : nullptr;
}

// Writes the report's document with pSaida, releasing the module whatever happens.
template <class F>
void Gerar(TComponent *pDtMdl, TRelatorio &pReport, F pSaida)
{
    // Generator and document are local to this block, so they are destroyed before the module,
    // which may own the report they refer to, is released.
    try {
        TRelGerador g(pReport);
        const auto lDocumento = g.Gerar();
        pSaida(*lDocumento);
    } catch (...) {
        TRel_Visualisador::LiberarDataModule(pDtMdl);
        throw;
    }
    TRel_Visualisador::LiberarDataModule(pDtMdl);
}

}  // namespace

void TRel_Visualisador::SetJanelas(TJanelas pJanelas)
{
    JanelasInstaladas() = std::move(pJanelas);
}

const TRel_Visualisador::TJanelas &TRel_Visualisador::Janelas()
{
    return JanelasInstaladas();
}

TServicosRelatorio &TRel_Visualisador::Servicos()
{
    static TServicosRelatorio s;
    return s;
}

// Drops a leading "Relatório", its separator and a following de, da or do, then adds one uniform
// prefix. "Relatório de Vendas" matches 13 characters and becomes "Relatório: Vendas", which
// passed in again comes out the same. The pattern ends in a mandatory space, so "Relatórios" is
// left whole behind the prefix.
QString TRel_Visualisador::SetTitulo(const QString &pTitulo)
{
    static const QRegularExpression lPrefixo(
        QStringLiteral("^(Relat(ó|Ó|o|O)rio)([\\s])?([\\:]|[\\-])?([\\s])?([dDeE]{2}|[dDaA]{2}|[dDoO]{2})?([\\s])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = lPrefixo.match(pTitulo);
    const int lCorte = m.hasMatch() ? int(m.capturedLength()) : 0;
    return QStringLiteral("Relatório: ") + pTitulo.trimmed().mid(lCorte);
}

// Takes the lowest free number: with #1 and #3 open the result ends in #2. Once 100 are taken, a
// random letter from A to W and a random number make the caption instead.
QString TRel_Visualisador::CaptionNumerada(const QString &pNome, const QStringList &pAbertas)
{
    const QSet<QString> lAbertas(pAbertas.cbegin(), pAbertas.cend());
    for (int n = 1; n <= 100; ++n) {
        const QString c = pNome + QStringLiteral(" #") + QString::number(n);
        if (!lAbertas.contains(c))
            return c;
    }
    QRandomGenerator lSorte(QRandomGenerator::system()->generate());
    const QChar lLetra = QChar(QLatin1Char('A').unicode() + lSorte.bounded(23));
    return pNome + QStringLiteral("#E") + lLetra + QStringLiteral("#E") + QString::number(lSorte.bounded(99999999)) +
           QStringLiteral(" #101");
}

QString TRel_Visualisador::ImpressoraEscolhida(const QString &pImpressora)
{
    if (!pImpressora.trimmed().isEmpty())
        return pImpressora;
    const QString lPadrao = TOtr_Consulta::GetIniStr(QStringLiteral("GERAL"), QStringLiteral("IMPRESSORA"), QString());
    return lPadrao.trimmed().isEmpty() ? QString() : lPadrao;
}

// The body's pipeline must exist and own its data. Of the others, one with a record set handed in
// is enough to refuse; those without a source do not count.
bool TRel_Visualisador::CaminhoSegundoPlano(TRelatorio &pReport)
{
    TRelPipeline *lPrincipal = pReport.PipelinePorNome(pReport.Corpo().Pipeline());
    if (!lPrincipal || !DadosProprios(*lPrincipal))
        return false;
    // A record set handed in by the caller may be bound to its screen: it is read here only.
    for (int i = 0; i < pReport.QuantidadePipelines(); ++i) {
        const TRelPipeline &p = pReport.Pipeline(i);
        if (p.TemFonte() && !DadosProprios(p))
            return false;
    }
    return true;
}

void TRel_Visualisador::PrepararSegundoPlano(TRelatorio &pReport, TVisualizacao &pVisualizacao)
{
    pVisualizacao.SegundoPlano = true;
    for (int i = 0; i < pReport.QuantidadePipelines(); ++i) {
        const TRelPipeline &p = pReport.Pipeline(i);
        const QString lNome = p.Conexao().toUpper();
        if (TAbsQuery *q = p.Query()) {
            // A query shared by several pipelines moves once; each pipeline still gets its own rows.
            if (!pVisualizacao.Queries.contains(q))
                pVisualizacao.Queries.append(q);
            // Queries share one entry under QString() whatever their pipeline's connection name,
            // and the first to fill it stays.
            if (TAbsDataBase *b = BaseDaConsulta(q); b && !pVisualizacao.Conexoes.contains(QString()))
                pVisualizacao.Conexoes.insert(QString(), b->UltimaConexao());
        } else if (!p.SQL().trimmed().isEmpty() && !pVisualizacao.Conexoes.contains(lNome)) {
            pVisualizacao.Conexoes.insert(lNome, pReport.Conexao(p.Conexao())->UltimaConexao());
        }
    }
}

namespace {

// The report and module are kept by address, so they must outlive the preview's use of them.
TVisualizacao Visualizacao(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption,
                           const QString &pImpressora, const QString &pAviso, TDadosTexto pDadosEmail,
                           TDadosTexto pDadosWhats)
{
    TVisualizacao v;
    v.Relatorio = &pReport;
    v.DataModule = pDtMdl;
    v.Nome = TRel_Visualisador::SetTitulo(FormCaption);
    v.Caption = TRel_Visualisador::CaptionNumerada(v.Nome, CaptionsAbertas());
    v.Aviso = pAviso;
    v.Impressora = TRel_Visualisador::ImpressoraEscolhida(pImpressora);
    v.DadosEmail = std::move(pDadosEmail);
    v.DadosWhats = std::move(pDadosWhats);
    return v;
}

void Abrir(const TVisualizacao &v)
{
    try {
        // Tested inside the try so that a missing window ends in the same warning as a failed one.
        if (!TRel_Visualisador::Janelas().Abrir)
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("O visualizador de relatórios não está disponível."));
        TRel_Visualisador::Janelas().Abrir(v);
    } catch (const Exception &E) {
        // The operator sees why the preview did not come; the caller is not interrupted.
        TPortaMensagem::Avisar(E.Message());
    } catch (const std::exception &E) {
        TPortaMensagem::Avisar(QString::fromUtf8(E.what()));
    }
}

}  // namespace

void TRel_Visualisador::SetReportForm(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption,
                                      const QString &pImpressora, const QString &pAviso, TDadosTexto pDadosEmail,
                                      TDadosTexto pDadosWhats)
{
    TVisualizacao v =
        Visualizacao(pReport, pDtMdl, FormCaption, pImpressora, pAviso, std::move(pDadosEmail), std::move(pDadosWhats));
    // A failure here warns and stops before a window opens; a report that does not qualify is
    // opened without the background settings.
    try {
        if (CaminhoSegundoPlano(pReport))
            PrepararSegundoPlano(pReport, v);
    } catch (const Exception &E) {
        TPortaMensagem::Avisar(E.Message());
        return;
    }
    Abrir(v);
}

void TRel_Visualisador::SetReportForm(TRelatorio &pReport, TComponent *pDtMdl, TComponent *, const QString &FormCaption,
                                      const QString &pImpressora)
{
    SetReportForm(pReport, pDtMdl, FormCaption, pImpressora);
}

// Counts the pairs whose first text contains the prefix and whose second contains the caption.
// None leaves the caption plain; two give "Vendas - 2".
QString TRel_Visualisador::CaptionContada(const QString &pCaption, const QString &pPrefixo,
                                         const QList<QPair<QString, QString>> &pAbertas)
{
    int n = 0;
    for (const auto &a : pAbertas)
        if (a.first.contains(pPrefixo) && a.second.contains(pCaption))
            ++n;
    return n > 0 ? pCaption + QStringLiteral(" - ") + QString::number(n) : pCaption;
}

void TRel_Visualisador::SetReportFormContado(TRelatorio &pReport, TComponent *pDtMdl, const QString &pCaption,
                                             const QString &pPrefixo, std::function<void()> pEnviarEmail)
{
    TVisualizacao v;
    v.Relatorio = &pReport;
    v.DataModule = pDtMdl;
    v.Nome = pCaption;
    v.Caption = CaptionContada(pCaption, pPrefixo,
                               Janelas().JanelasAbertas ? Janelas().JanelasAbertas() : QList<QPair<QString, QString>>());
    // The random part, 0 to 9999999, tells windows apart, and the prefix in front is what
    // CaptionContada looks for.
    v.NomeJanela = pPrefixo + QString::number(QRandomGenerator::global()->bounded(10000000));
    v.EnviarEmail = std::move(pEnviarEmail);
    Abrir(v);
}

// Skips the background check even for a report that would qualify; no printer is passed, so the
// one in the settings applies.
void TRel_Visualisador::SetReportFormSingle(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption,
                                            const QString &pAviso, TDadosTexto pDadosEmail, TDadosTexto pDadosWhats)
{
    Abrir(Visualizacao(pReport, pDtMdl, FormCaption, QString(), pAviso, std::move(pDadosEmail), std::move(pDadosWhats)));
}

void TRel_Visualisador::SetReportFormShowModal(TRelatorio &pReport, TComponent *pDtMdl, const QString &FormCaption)
{
    if (!Janelas().AbrirModal) {
        // No window will take the module over, so it is released here before the error goes to the
        // caller.
        LiberarDataModule(pDtMdl);
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("O visualizador de relatórios não está disponível."));
    }
    TVisualizacao v;
    v.Relatorio = &pReport;
    v.DataModule = pDtMdl;
    v.Caption = FormCaption;
    Janelas().AbrirModal(v);
}

// The printer name goes on as given, without the fallback of ImpressoraEscolhida; failures come as
// exceptions, not in the result.
QString TRel_Visualisador::SetReportPrinter(TComponent *pDtMdl, TRelatorio &pReport, const QString &pImpressora)
{
    Gerar(pDtMdl, pReport, [&](const TRelDocumento &d) { TRelSaidaPDF::Imprimir(d, pImpressora); });
    return QString();
}

QString TRel_Visualisador::SetReportFile(TComponent *pDtMdl, TRelatorio &pReport, const QString &pFormCaption,
                                         const QString &pPasta, TExportarRel pFormato)
{
    QString lArquivo;
    // Must precede Gerar, since the colours have to be changed before the document is generated.
    PrepararFormato(pReport, pFormato);
    Gerar(pDtMdl, pReport, [&](const TRelDocumento &d) {
        // Chosen only after the document exists: ArquivoLivre creates the file, so a failed
        // generation leaves no empty one behind.
        lArquivo = NomeArquivo(pPasta, pFormCaption, pFormato, Now());
        TRelSaida::Gravar(d, pFormato, lArquivo);
    });
    return lArquivo;
}

QString TRel_Visualisador::NomeArquivo(const QString &pPasta, const QString &pFormCaption, TExportarRel pFormato,
                                       TDateTime pMomento)
{
    return ArquivoLivre(pPasta, TPZ_String::SemCaracteresEspeciais(pFormCaption) +
                                    FormatDateTime(QStringLiteral("ddmmyyhhmmss"), pMomento) + QLatin1Char('.') +
                                    QLatin1String(TRelSaida::Formato(pFormato).Extensao));
}

// Returns the path of a file already created and empty, which reserves the name until the caller
// writes it. A blank folder means the temporary one. Backslashes become slashes so that a Windows
// path is split on other platforms too.
QString TRel_Visualisador::ArquivoLivre(const QString &pPasta, const QString &pNome)
{
    const QString lPasta = pPasta.trimmed().isEmpty() ? TPZ_Sistema::GetTempDir() : pPasta;
    // A name handed in names a file, never a place: only its last component counts.
    const QFileInfo lNome(QString(pNome).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // "Vendas.2.pdf" splits into "Vendas.2" and ".pdf"; ".pdf" alone has no base and becomes
    // "Relatorio.pdf".
    QString lBase = lNome.completeBaseName();
    const QString lExtensao = lNome.suffix().isEmpty() ? QString() : QLatin1Char('.') + lNome.suffix();
    if (lBase.isEmpty() || lBase == QLatin1String(".."))
        lBase = QStringLiteral("Relatorio");
    QDir().mkpath(lPasta);
    // The first try keeps the plain name; later ones give "Vendas (2).pdf", "Vendas (3).pdf" and
    // so on.
    for (int n = 1;; ++n) {
        const QString lCandidato = QDir(lPasta).filePath(
            n == 1 ? lBase + lExtensao : QStringLiteral("%1 (%2)%3").arg(lBase).arg(n).arg(lExtensao));
        // Taken by creating it: two exports in the same second never share a file.
        QFile f(lCandidato);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return lCandidato;
        // If the file exists, the name was taken and the next number is tried; if not, creation
        // itself failed, and trying further numbers might never end.
        if (!f.exists())
            throw TExceptionValidacao(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                          .arg(lCandidato, f.errorString()));
    }
}

// Whitens both backgrounds of the detail band for the two Excel formats. The report object itself
// is changed, so later outputs of it stay white.
void TRel_Visualisador::PrepararFormato(TRelatorio &pReport, TExportarRel pFormato)
{
    if (pFormato != ExpRel_Excel && pFormato != ExpRel_ExcelData)
        return;
    if (TRelBanda *b = pReport.Banda(TRelTipoBanda::Detalhe)) {
        b->SetFundo(QColor(0xFF, 0xFF, 0xFF));
        b->SetFundoAlternado(QColor(0xFF, 0xFF, 0xFF));
    }
}

void TRel_Visualisador::LiberarDataModule(TComponent *pDtMdl)
{
    if (!pDtMdl)
        return;
    // A module with this interface can ask to be kept, and is then not freed here; one without the
    // interface is deleted.
    if (auto *m = dynamic_cast<IDataModuloRelatorio *>(pDtMdl); m && !m->GetonCloseDestroy())
        return;
    delete pDtMdl;
}
