#include "uTOtr_ExportarDados.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUuid>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "DBGrids.h"
#include "cxGrid.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "Windows1252.h"
#include "bPZ_Mensagem.h"
#include "TPZ_Sistema.h"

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

namespace {

// The operator's choice of a file: "Salvar como" with the type's filter; empty when cancelled.
QString PerguntarArquivo(TTipoArquivo pTipo)
{
    const bool lCsv = pTipo == TTpArq_CSV;
    QFileDialog d(nullptr, QStringLiteral("Salvar como"), QString(),
                  lCsv ? QStringLiteral("csv (*.csv)") : QStringLiteral("html (*.html)"));
    d.setObjectName(QStringLiteral("SaveDialog"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(lCsv ? QStringLiteral("csv") : QStringLiteral("html"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().first();
}

void Gravar(const QString &pArquivo, const QString &pTexto)
{
    QFile::remove(pArquivo);
    QFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(pArquivo));
    f.write(ToWindows1252(pTexto));
}

TcxCustomGridView *VisaoDe(TcxGrid *g)
{
    return g ? g->ActiveView() : nullptr;
}

TDataSet *DadosDaVisao(TcxCustomGridView *v)
{
    TDataSource *s = v ? v->DataController().DataSource() : nullptr;
    return s ? s->DataSet() : nullptr;
}

QString TituloCx(TcxCustomGridView *v, TDataSet *d, const QString &pCampo)
{
    const QString t = v->TituloExportado(pCampo);
    if (!t.isEmpty())
        return t;
    TField *f = d ? d->FindField(pCampo) : nullptr;
    return f ? f->DisplayLabel() : pCampo;
}

QString CampoCsv(QString t, const QString &pSeparador)
{
    if (t.contains(pSeparador) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return t;
}

}  // namespace

QString TcxGridExport::TextoCSV(TcxGrid *pGrid, const QString &pSeparador)
{
    TcxCustomGridView *v = VisaoDe(pGrid);
    if (!v)
        return QString();
    TDataSet *d = DadosDaVisao(v);
    const QStringList lCampos = v->CamposExportados();
    QStringList lLinhas, lTitulos;
    for (const QString &c : lCampos)
        lTitulos << CampoCsv(TituloCx(v, d, c), pSeparador);
    lLinhas << lTitulos.join(pSeparador);
    if (d && d->Active())
        PercorrerRegistros(d, [&] {
            QStringList l;
            for (const QString &c : lCampos) {
                TField *f = d->FindField(c);
                l << (f && Exportavel(f) && !f->IsNull() ? CampoCsv(f->DisplayText(), pSeparador) : QString());
            }
            lLinhas << l.join(pSeparador);
        });
    return lLinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString TcxGridExport::TextoHTML(TcxGrid *pGrid)
{
    TcxCustomGridView *v = VisaoDe(pGrid);
    if (!v)
        return QString();
    TDataSet *d = DadosDaVisao(v);
    const QStringList lCampos = v->CamposExportados();
    QStringList l{QStringLiteral("<html><head>"), QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
                  QStringLiteral("</head><body>"), QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")};
    QString lCabecalho = QStringLiteral("<tr>");
    for (const QString &c : lCampos)
        lCabecalho += QStringLiteral("<th>") + Escapar(TituloCx(v, d, c)) + QStringLiteral("</th>");
    l << lCabecalho + QStringLiteral("</tr>");
    if (d && d->Active())
        PercorrerRegistros(d, [&] {
            QString lLinha = QStringLiteral("<tr>");
            for (const QString &c : lCampos) {
                TField *f = d->FindField(c);
                QString t = f && Exportavel(f) && !f->IsNull() ? Escapar(f->DisplayText()) : QString();
                lLinha += QStringLiteral("<td>") + (t.isEmpty() ? QStringLiteral("&nbsp;") : t) + QStringLiteral("</td>");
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
        lArquivo = PerguntarArquivo(pTipo);
        if (lArquivo.isEmpty())
            return false;
    }
    Gravar(lArquivo, pTipo == TTpArq_CSV ? TJvDBGridExport::TextoCSV(pGrid) : TJvDBGridExport::TextoHTML(pGrid));
    return true;
}

QString TOtr_ExportarDadosClass::ArquivoTemporario(TTipoArquivo pTipo)
{
    static bool lRegistrado = false;
    if (!lRegistrado) {
        lRegistrado = true;
        qAddPostRoutine(ApagarTemporarios);
    }
    const QString a = TPZ_Sistema::GetTempDir() + QStringLiteral("Dados") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                      + (pTipo == TTpArq_CSV ? QStringLiteral(".CSV") : QStringLiteral(".HTML"));
    TemporariosCriados() << a;
    return a;
}

// ---- the exporters ----

TOtr_ExportarDados::TEnviarArquivo &TOtr_ExportarDados::EnviarEmail()
{
    static TEnviarArquivo lEnviar;
    return lEnviar;
}

TOtr_ExportarDados::TEnviarArquivo &TOtr_ExportarDados::EnviarWhatsApp()
{
    static TEnviarArquivo lEnviar;
    return lEnviar;
}

bool TOtr_ExportarDados::Salvar(TTipoArquivo, const QString &)
{
    return false;
}

TOtr_ExportarDados::TEnviarArquivo &TOtr_ExportarDados::EnviarGoogleDrive()
{
    static TEnviarArquivo lEnviar;
    return lEnviar;
}

QString TOtr_ExportarDados::Compartilhar(TTipoArquivo pTipoArquivo, const TEnviarArquivo &pEnviar)
{
    const QString a = TOtr_ExportarDadosClass::ArquivoTemporario(pTipoArquivo);
    Salvar(pTipoArquivo, a);
    if (pEnviar)
        pEnviar(a);
    return a;
}

QString TOtr_ExportarDados::Email(TTipoArquivo pTipoArquivo) { return Compartilhar(pTipoArquivo, EnviarEmail()); }

QString TOtr_ExportarDados::WhatsApp(TTipoArquivo pTipoArquivo) { return Compartilhar(pTipoArquivo, EnviarWhatsApp()); }

QString TOtr_ExportarDados::GoogleDrive(TTipoArquivo pTipoArquivo)
{
    return Compartilhar(pTipoArquivo, EnviarGoogleDrive());
}

bool TOtr_ExportarDadosDBGrid::Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename)
{
    auto *g = qobject_cast<TDBGrid *>(FGrid.data());
    if (!g)
        throw Exception(QStringLiteral("No grid assigned"));
    return TOtr_ExportarDadosClass::Salvar(g, pTipoArquivo, pFilename);
}

bool TOtr_ExportarDadosCxGrid::Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename)
{
    auto *g = qobject_cast<TcxGrid *>(FGrid.data());
    const bool lCsv = pTipoArquivo == TTpArq_CSV;
    QString lArquivo = pFilename.trimmed().isEmpty() ? PerguntarArquivo(pTipoArquivo) : pFilename;
    if (lArquivo.isEmpty() || !g)
        return true;
    // The grid's export gives the file its own extension.
    const QString lExt = lCsv ? QStringLiteral("CSV") : QStringLiteral("HTML");
    if (QFileInfo(lArquivo).suffix().compare(lExt, Qt::CaseInsensitive) != 0)
        lArquivo += QLatin1Char('.') + lExt;
    Gravar(lArquivo, lCsv ? TcxGridExport::TextoCSV(g) : TcxGridExport::TextoHTML(g));
    return true;
}

// ---- the dialog ----

TfOtr_ExportarDados::TfOtr_ExportarDados(TComponent *AOwner, TTipoGrid pTipoGrid) : TForm(AOwner), FTipoGrid(pTipoGrid)
{
    if (pTipoGrid == TTpGrd_DBGrid)
        FExportarDados = new TOtr_ExportarDadosDBGrid(this);
    else
        FExportarDados = new TOtr_ExportarDadosCxGrid(this);
    SetName(QStringLiteral("fOtr_ExportarDados"));
    SetCaption(QStringLiteral("Exportar Dados"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    OnKeyDown = [](QObject *s, int &k, Qt::KeyboardModifiers m) { TPZ_Interface::KeyDown(s, k, m, true); };
    const auto Nomear = [](TComponent *c, QWidget *w, const QString &n) {
        c->SetName(n);
        w->setObjectName(n);
    };
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);
    Pnl_Tipo = new TPanel(this, this);
    Nomear(Pnl_Tipo, Pnl_Tipo, QStringLiteral("Pnl_Tipo"));
    Pnl_Tipo->SetBevelOuter(bvNone);
    auto *lLinha1 = new QHBoxLayout(Pnl_Tipo);
    Lbl_Tipo = new TLabel(this, Pnl_Tipo);
    Nomear(Lbl_Tipo, Lbl_Tipo, QStringLiteral("Lbl_Tipo"));
    Lbl_Tipo->SetCaption(QStringLiteral("Tipo de Arquivo"));
    CmbBox_Tipo = new TComboBox(this, Pnl_Tipo);
    Nomear(CmbBox_Tipo, CmbBox_Tipo, QStringLiteral("CmbBox_Tipo"));
    CmbBox_Tipo->addItems({QStringLiteral("CSV (Planilha)"), QStringLiteral("HTML (Web)")});
    CmbBox_Tipo->setCurrentIndex(0);
    Btn_Salvar = new TButton(this, Pnl_Tipo);
    Nomear(Btn_Salvar, Btn_Salvar, QStringLiteral("Btn_Salvar"));
    Btn_Salvar->SetCaption(QStringLiteral("Salvar Arquivo"));
    lLinha1->addWidget(Lbl_Tipo);
    lLinha1->addWidget(CmbBox_Tipo, 1);
    lLinha1->addWidget(Btn_Salvar);
    Pnl_Compartilhar = new TPanel(this, this);
    Nomear(Pnl_Compartilhar, Pnl_Compartilhar, QStringLiteral("Pnl_Compartilhar"));
    Pnl_Compartilhar->SetBevelOuter(bvNone);
    Pnl_Compartilhar->SetBorderOuter(fsFlat);
    Pnl_Compartilhar->SetBorderSides(sdTop);
    auto *lLinha2 = new QHBoxLayout(Pnl_Compartilhar);
    Lbl_Compartilhar = new TLabel(this, Pnl_Compartilhar);
    Nomear(Lbl_Compartilhar, Lbl_Compartilhar, QStringLiteral("Lbl_Compartilhar"));
    Lbl_Compartilhar->SetCaption(QStringLiteral("Compartilhar por"));
    Btn_EnviarEmail = new TButton(this, Pnl_Compartilhar);
    Nomear(Btn_EnviarEmail, Btn_EnviarEmail, QStringLiteral("Btn_EnviarEmail"));
    Btn_EnviarEmail->SetCaption(QStringLiteral("Email"));
    Btn_EnviarWhatsapp = new TButton(this, Pnl_Compartilhar);
    Nomear(Btn_EnviarWhatsapp, Btn_EnviarWhatsapp, QStringLiteral("Btn_EnviarWhatsapp"));
    Btn_EnviarWhatsapp->SetCaption(QStringLiteral("WhatsApp"));
    Btn_EnviarGoogleDrive = new TButton(this, Pnl_Compartilhar);
    Nomear(Btn_EnviarGoogleDrive, Btn_EnviarGoogleDrive, QStringLiteral("Btn_EnviarGoogleDrive"));
    Btn_EnviarGoogleDrive->SetCaption(QStringLiteral("Google Drive"));
    lLinha2->addWidget(Lbl_Compartilhar);
    lLinha2->addStretch(1);
    lLinha2->addWidget(Btn_EnviarEmail);
    lLinha2->addWidget(Btn_EnviarWhatsapp);
    lLinha2->addWidget(Btn_EnviarGoogleDrive);
    lLayout->addWidget(Pnl_Tipo);
    lLayout->addWidget(Pnl_Compartilhar);
    // Sharing waits for the messaging units: without them the buttons (and their row) stay hidden.
    Btn_EnviarEmail->setVisible(bool(TOtr_ExportarDados::EnviarEmail()));
    Btn_EnviarWhatsapp->setVisible(bool(TOtr_ExportarDados::EnviarWhatsApp()));
    Btn_EnviarGoogleDrive->setVisible(bool(TOtr_ExportarDados::EnviarGoogleDrive()));
    Pnl_Compartilhar->setVisible(TOtr_ExportarDados::EnviarEmail() || TOtr_ExportarDados::EnviarWhatsApp() ||
                                 TOtr_ExportarDados::EnviarGoogleDrive());
    setMinimumSize(311, Pnl_Compartilhar->isHidden() ? 41 : 82);
    resize(311, Pnl_Compartilhar->isHidden() ? 41 : 82);
    Btn_Salvar->OnClick = [this](QObject *) {
        if (FExportarDados->Salvar(TTipoArquivo(CmbBox_Tipo->currentIndex()), QString()))
            SetModalResult(mrOk);
    };
    Btn_EnviarEmail->OnClick = [this](QObject *) {
        FExportarDados->Email(TTipoArquivo(CmbBox_Tipo->currentIndex()));
        SetModalResult(mrOk);
    };
    Btn_EnviarWhatsapp->OnClick = [this](QObject *) {
        FExportarDados->WhatsApp(TTipoArquivo(CmbBox_Tipo->currentIndex()));
        SetModalResult(mrOk);
    };
    Btn_EnviarGoogleDrive->OnClick = [this](QObject *) {
        FExportarDados->GoogleDrive(TTipoArquivo(CmbBox_Tipo->currentIndex()));
        SetModalResult(mrOk);
    };
    OnShow = [this](QObject *) { CmbBox_Tipo->setFocus(); };
    TPZ_Interface::SetupInterface(this);
}

void TOtr_ExportarDadosClass::ExportarDados(TDBGrid *pGrid)
{
    TDataSet *d = Dados(pGrid);
    if (!d || d->IsEmpty()) {
        TPZ_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    std::unique_ptr<TfOtr_ExportarDados> f(TComponent::Create<TfOtr_ExportarDados>(&Application(), TTpGrd_DBGrid));
    f->ExportarDados()->SetGrid(pGrid);
    f->ShowModal();
}

void TOtr_ExportarDadosClass::ExportarDadosCxGrid(TcxGrid *pGrid)
{
    if (!pGrid) {
        TPZ_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    std::unique_ptr<TfOtr_ExportarDados> f(TComponent::Create<TfOtr_ExportarDados>(&Application(), TTpGrd_CxGrid));
    f->ExportarDados()->SetGrid(pGrid);
    f->ShowModal();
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

void TOtr_ExportarDadosClass::MenuItemExportaCxGridClick(QObject *Sender)
{
    auto *c = dynamic_cast<TComponent *>(Sender);
    auto *g = dynamic_cast<TcxGrid *>(c);
    if (!g && c)
        g = dynamic_cast<TcxGrid *>(c->Owner());
    ExportarDadosCxGrid(g);
}
