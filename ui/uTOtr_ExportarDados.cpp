#include "uTOtr_ExportarDados.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUuid>

#include "DBGrids.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "Windows1252.h"
#include "bPZ_Mensagem.h"

namespace {

TDataSet *Dados(TDBGrid *g)
{
    return g && g->DataSource() ? g->DataSource()->DataSet() : nullptr;
}

bool Exportavel(TField *f)
{
    if (!f)
        return false;
    switch (f->DataType()) {
    case ftUnknown: case ftBlob: case ftGraphic: case ftParadoxOle: case ftDBaseOle: case ftTypedBinary:
    case ftCursor: case ftADT: case ftArray: case ftReference: case ftDataSet: case ftOraBlob: case ftOraClob:
    case ftVariant: case ftInterface: case ftIDispatch: case ftGuid:
        return false;
    default:
        return true;
    }
}

// The display text of a get-text handler, else the value's text.
QString Valor(TField *f)
{
    return f->OnGetText ? f->DisplayText() : f->AsVariant().AsString();
}

// Every record, from the first, with the cursor put back afterwards.
template <class F>
void PercorrerRegistros(TDataSet *d, F pLinha)
{
    const TBookmark lMarca = d->GetBookmark();
    d->DisableControls();
    try {
        for (d->First(); !d->Eof(); d->Next())
            pLinha();
    } catch (...) {
        d->EnableControls();
        throw;
    }
    if (d->BookmarkValid(lMarca))
        d->GotoBookmark(lMarca);
    d->EnableControls();
}

QString Cor(TColor c)
{
    // System colours as Windows paints them by default.
    switch (c) {
    case clBtnFace: c = 0xF0F0F0; break;
    case clWindow: c = 0xFFFFFF; break;
    case clWindowText: c = 0x000000; break;
    default: break;
    }
    return QString::asprintf("%.2x%.2x%.2x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString Alinhamento(TAlignment a)
{
    return a == taRightJustify ? QStringLiteral("right") : a == taCenter ? QStringLiteral("center") : QStringLiteral("left");
}

QString Escapar(QString t)
{
    return t.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;")).replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

QStringList &TemporariosCriados()
{
    static QStringList lArquivos;
    return lArquivos;
}

void ApagarTemporarios()
{
    for (const QString &a : TemporariosCriados())
        QFile::remove(a);
    TemporariosCriados().clear();
}

}  // namespace

QString TJvDBGridExport::TextoCSV(TDBGrid *pGrid, const QString &pSeparador)
{
    TDataSet *d = Dados(pGrid);
    if (!d)
        throw Exception(QStringLiteral("Dataset or DataSource unassigned"));
    QString r;
    QStringList lTitulos;
    for (int i = 0; i < pGrid->ColumnCount(); ++i)
        if (pGrid->Columns(i).Visible)
            lTitulos << pGrid->Columns(i).Title.Caption;
    r += lTitulos.join(pSeparador) + QStringLiteral("\r\n");
    PercorrerRegistros(d, [&] {
        QString lLinha;
        for (int i = 0; i < pGrid->ColumnCount(); ++i) {
            const TColumn &c = pGrid->Columns(i);
            if (!c.Visible)
                continue;
            TField *f = d->FindField(c.FieldName);
            if (Exportavel(f) && !f->IsNull())
                lLinha += QLatin1Char('"') + QString(Valor(f)).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
            lLinha += pSeparador;
        }
        r += lLinha + QStringLiteral("\r\n");
    });
    return r;
}

QString TJvDBGridExport::TextoHTML(TDBGrid *pGrid)
{
    TDataSet *d = Dados(pGrid);
    if (!d)
        throw Exception(QStringLiteral("Dataset or DataSource unassigned"));
    QStringList lEstilos, lCabecalho;
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        const TColumn &c = pGrid->Columns(i);
        if (!c.Visible)
            continue;
        const TFont &lFonteTitulo = c.Title.Font;
        QString lTitulo = c.Title.Caption;
        if (lFonteTitulo.Bold())
            lTitulo = QStringLiteral("<b>") + lTitulo + QStringLiteral("</b>");
        TField *f = d->FindField(c.FieldName);
        const QString lAlinhamento = Alinhamento(f ? f->Alignment() : taLeftJustify);
        lCabecalho << QStringLiteral("<th bgcolor=\"#%1\" align=\"%2\"><font face=\"%3\" color=\"#%4\" size=\"%5\">%6</font></th>")
                          .arg(Cor(clBtnFace), lAlinhamento, lFonteTitulo.Name(), Cor(lFonteTitulo.Color()))
                          .arg(4)
                          .arg(lTitulo);
        lEstilos << QStringLiteral(".Column%1 {FONT-FAMILY: %2; FONT-SIZE: %3pt; %4 TEXT-ALIGN: %5; COLOR: #%6; BACKGROUND: #%7;}")
                        .arg(i)
                        .arg(pGrid->Font().Name())
                        .arg(12)
                        .arg(pGrid->Font().Bold() ? QStringLiteral("FONT-WEIGHT: bold; ") : QString(), lAlinhamento,
                             Cor(pGrid->Font().Color()), Cor(pGrid->Color()));
    }
    QStringList l{QStringLiteral("<html><head>"), QStringLiteral("<style type=text/css>")};
    l << lEstilos << QStringLiteral("</style>") << QStringLiteral("</head><body>")
      << QStringLiteral("<table border=\"1\" cellspacing=\"1\" cellpadding=\"3\">")
      << QStringLiteral("<tr>") + lCabecalho.join(QString()) + QStringLiteral("</tr>");
    PercorrerRegistros(d, [&] {
        QString lLinha = QStringLiteral("<tr>");
        for (int i = 0; i < pGrid->ColumnCount(); ++i) {
            const TColumn &c = pGrid->Columns(i);
            if (!c.Visible)
                continue;
            TField *f = d->FindField(c.FieldName);
            QString t = Exportavel(f) && !f->IsNull() ? Escapar(Valor(f)) : QString();
            if (t.isEmpty())
                t = QStringLiteral("&nbsp;");
            lLinha += QStringLiteral("<td class=\"column%1\">%2</td>").arg(i).arg(t);
        }
        l << lLinha + QStringLiteral("</tr>");
    });
    l << QStringLiteral("</table>") << QStringLiteral("</body></html>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TOtr_ExportarDadosClass::Salvar(TDBGrid *pGrid, TTipoArquivo pTipo, const QString &pFilename)
{
    QString lArquivo = pFilename;
    if (lArquivo.trimmed().isEmpty()) {
        lArquivo = pTipo == TTpArq_CSV
                       ? QFileDialog::getSaveFileName(nullptr, QStringLiteral("Salvar como"), QString(), QStringLiteral("csv (*.csv)"))
                       : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Salvar como"), QString(), QStringLiteral("html (*.html)"));
        if (lArquivo.isEmpty())
            return false;
        const QString lExt = pTipo == TTpArq_CSV ? QStringLiteral(".csv") : QStringLiteral(".html");
        if (!lArquivo.contains(QLatin1Char('.')))
            lArquivo += lExt;
    }
    const QString lTexto = pTipo == TTpArq_CSV ? TJvDBGridExport::TextoCSV(pGrid) : TJvDBGridExport::TextoHTML(pGrid);
    QFile::remove(lArquivo);
    QFile f(lArquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(lArquivo));
    f.write(ToWindows1252(lTexto));
    return true;
}

QString TOtr_ExportarDadosClass::ArquivoTemporario(TTipoArquivo pTipo)
{
    static bool lRegistrado = false;
    if (!lRegistrado) {
        lRegistrado = true;
        qAddPostRoutine(ApagarTemporarios);
    }
    const QString a = QDir::tempPath() + QStringLiteral("/Dados") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                      + (pTipo == TTpArq_CSV ? QStringLiteral(".CSV") : QStringLiteral(".HTML"));
    TemporariosCriados() << a;
    return a;
}

void TOtr_ExportarDadosClass::ExportarDados(TDBGrid *pGrid)
{
    TDataSet *d = Dados(pGrid);
    if (!d || d->IsEmpty()) {
        TPZ_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    auto *f = TComponent::Create<TForm>(&Application());
    f->SetCaption(QStringLiteral("Exportar Dados"));
    f->resize(311, 82);
    f->SetPosition(poMainFormCenter);
    f->SetKeyPreview(true);
    f->OnKeyDown = [](QObject *s, int &k, Qt::KeyboardModifiers m) { TPZ_Interface::KeyDown(s, k, m, true); };
    auto *lRotulo = new TLabel(f);
    lRotulo->SetCaption(QStringLiteral("Tipo de Arquivo"));
    lRotulo->setGeometry(8, 8, 120, 16);
    auto *lTipo = new TComboBox(f);
    lTipo->SetName(QStringLiteral("CmbBox_Tipo"));
    lTipo->setObjectName(QStringLiteral("CmbBox_Tipo"));
    lTipo->addItems({QStringLiteral("CSV (Planilha)"), QStringLiteral("HTML (Web)")});
    lTipo->setCurrentIndex(0);
    lTipo->setGeometry(8, 26, 180, 22);
    auto *lSalvar = new TButton(f);
    lSalvar->SetName(QStringLiteral("Btn_Salvar"));
    lSalvar->setObjectName(QStringLiteral("Btn_Salvar"));
    lSalvar->SetCaption(QStringLiteral("Salvar Arquivo"));
    lSalvar->setGeometry(196, 24, 108, 26);
    lSalvar->OnClick = [f, lTipo, pGrid](QObject *) {
        if (Salvar(pGrid, TTipoArquivo(lTipo->currentIndex()), QString()))
            f->SetModalResult(mrOk);
    };
    // Sharing by e-mail and WhatsApp waits for the messaging units.
    TPZ_Interface::SetupInterface(f);
    f->ShowModal();
    delete f;
}

void TOtr_ExportarDadosClass::MenuItemExportaDBGridClick(QObject *Sender)
{
    auto *c = dynamic_cast<TComponent *>(Sender);
    auto *g = dynamic_cast<TDBGrid *>(c);
    if (!g && c)
        g = dynamic_cast<TDBGrid *>(c->Owner());
    if (g)
        ExportarDados(g);
}
