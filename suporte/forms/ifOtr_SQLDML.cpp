/*
 * Builds the SQL console window in code and passes its button clicks on to a TOtr_SQLDML object,
 * which runs the statements and holds the transaction. Abrir and Executar first copy the memo into
 * SQLTexto; Abrir then rebuilds the grid columns from the in-memory result, which Salvar exports
 * as CSV. The transaction stays open between clicks, so closing the window has to settle it with a
 * commit or a rollback. An exception from the console leaves a handler before its label is
 * updated.
 */
#include "suporte/forms/ifOtr_SQLDML.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TBase.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "suporte/uTOtr_SQLDML.h"
#include "uTOtr_ExportarDados.h"
#include "uT_TipoComumException.h"

TfOtr_SQLDML *fOtr_SQLDML = nullptr;

TfOtr_SQLDML::TfOtr_SQLDML(TComponent *AOwner) : TForm(AOwner)
{
    // Refused before anything is built: the screen never exists for a non-administrator.
    TOtr_SQLDML::ExigirAdministrador();
    setObjectName(QStringLiteral("fOtr_SQLDML"));
    SetCaption(QStringLiteral("SQL DML"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    // The form is passed as the owner, so the console and its transaction belong to this window.
    fSQLDMLotr = TBase::Create<TOtr_SQLDML>(static_cast<TComponent *>(this));

    auto *lLayout = new QVBoxLayout(this);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    lLayout->addWidget(Splitter1);
    Panel1 = new TPanel(this, Splitter1);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->setMinimumHeight(177);
    auto *lTopo = new QHBoxLayout(Panel1);
    Mm_SQLText = new TMemo(this, Panel1);
    Mm_SQLText->SetName(QStringLiteral("Mm_SQLText"));
    Mm_SQLText->setFont(QFont(QStringLiteral("Courier New")));
    Mm_SQLText->setLineWrapMode(QPlainTextEdit::NoWrap);
    lTopo->addWidget(Mm_SQLText, 1);
    Panel2 = new TPanel(this, Panel1);
    Panel2->SetName(QStringLiteral("Panel2"));
    Panel2->setMinimumWidth(82);
    lTopo->addWidget(Panel2);
    auto *lBotoes = new QVBoxLayout(Panel2);
    // Buttons appear in the order of the calls below. OnClick keeps its own copies of this and the
    // member pointer, because it runs long after the constructor and this lambda are gone.
    const auto lBotao = [this, lBotoes](const char *pNome, const char *pCaption, void (TfOtr_SQLDML::*pAcao)(QObject *)) {
        auto *b = new TButton(this, Panel2);
        b->SetName(QLatin1String(pNome));
        b->setText(QString::fromUtf8(pCaption));
        b->OnClick = [this, pAcao](QObject *Sender) { (this->*pAcao)(Sender); };
        lBotoes->addWidget(b);
        return b;
    };
    // The operator's language; the database words stay beside, as support staff know them.
    Btn_Abrir = lBotao("Btn_Abrir", "Abrir", &TfOtr_SQLDML::Btn_AbrirClick);
    Btn_Execute = lBotao("Btn_Execute", "Executar", &TfOtr_SQLDML::Btn_ExecuteClick);
    Btn_commit = lBotao("Btn_commit", "Confirmar (Commit)", &TfOtr_SQLDML::Btn_commitClick);
    Btn_Rollback = lBotao("Btn_Rollback", "Desfazer (Rollback)", &TfOtr_SQLDML::Btn_RollbackClick);
    // The stretch takes the free height, keeping Btn_Salvar at the bottom, apart from the
    // statement and transaction buttons.
    lBotoes->addStretch(1);
    Btn_Salvar = lBotao("Btn_Salvar", "Salvar", &TfOtr_SQLDML::Btn_SalvarClick);
    DBGrid = new TDBGrid(this, Splitter1);
    DBGrid->SetName(QStringLiteral("DBGrid"));
    DBGrid->SetReadOnly(true);
    // Bound once: each Abrir refills the same in-memory data set, so the data source never has to
    // be assigned again.
    DBGrid->SetDataSource(fSQLDMLotr->DataSource());
    // Index 1 is the grid, added after Panel1, so extra window height goes to the rows and not to
    // the SQL text.
    Splitter1->setStretchFactor(1, 1);
    Lbl_Registros = new TLabel(this, this);
    Lbl_Registros->SetName(QStringLiteral("Lbl_Registros"));
    lLayout->addWidget(Lbl_Registros);

    // Kept in a replaceable function so that a caller can supply a file name without opening the
    // dialog.
    EscolherArquivo = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como..."), QString(),
                                            QStringLiteral("Csv (*.csv)"));
    };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
    OnClose = [this](QObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    TPZ_Interface::SetupInterface(this);
    // Set last: if the constructor throws, as it does for a non-administrator, the global never
    // points to a half-built form.
    fOtr_SQLDML = this;
}

TfOtr_SQLDML::~TfOtr_SQLDML()
{
    // The grid lets go of the data source while both objects still exist, so the order in which
    // the base class frees them does not matter.
    DBGrid->SetDataSource(nullptr);
    // If a second console was opened later, the global points to that one and must survive the
    // destruction of this one.
    if (fOtr_SQLDML == this)
        fOtr_SQLDML = nullptr;
}

void TfOtr_SQLDML::Btn_AbrirClick(QObject *)
{
    // The console sees the memo's text only through this copy; edits made after the click wait for
    // the next one.
    fSQLDMLotr->SQLTexto = Mm_SQLText->Text();
    fSQLDMLotr->Abrir();
    // Every select has columns of its own: the grid (and its CSV) shows them all.
    while (DBGrid->ColumnCount() > 0)
        DBGrid->DeleteColumn(0);
    // A statement that returned no rows structure leaves the result closed: no columns are added
    // and the label reads "0 registros". A select that finds nothing still gets its columns,
    // because the result is open with a count of 0.
    TAbsMemDataSet *r = fSQLDMLotr->Resultado();
    for (int i = 0; r->Active() && i < r->FieldCount(); ++i)
        DBGrid->AddColumn(r->FieldName(i), r->FieldName(i), 120);
    const int n = r->Active() ? r->RecordCount() : 0;
    Lbl_Registros->SetCaption(n == 1 ? QStringLiteral("1 registro") : QStringLiteral("%1 registros").arg(n));
}

void TfOtr_SQLDML::Btn_ExecuteClick(QObject *)
{
    // The grid is left as it was, so it goes on showing the last select even when this statement
    // changes those rows.
    fSQLDMLotr->SQLTexto = Mm_SQLText->Text();
    fSQLDMLotr->Executar();
    const qint64 n = fSQLDMLotr->LinhasAfetadas();
    Lbl_Registros->SetCaption(n == 1 ? QStringLiteral("1 linha afetada") : QStringLiteral("%1 linhas afetadas").arg(n));
}

void TfOtr_SQLDML::Btn_commitClick(QObject *)
{
    fSQLDMLotr->Commit();
    Lbl_Registros->SetCaption(QStringLiteral("Transação confirmada"));
}

void TfOtr_SQLDML::Btn_RollbackClick(QObject *)
{
    fSQLDMLotr->Rollback();
    Lbl_Registros->SetCaption(QStringLiteral("Transação desfeita"));
}

void TfOtr_SQLDML::Btn_SalvarClick(QObject *)
{
    // An unset function counts as a cancelled dialog: both give an empty name, and nothing is
    // written.
    QString lArquivo = EscolherArquivo ? EscolherArquivo() : QString();
    if (lArquivo.isEmpty())
        return;
    // "saida" becomes "saida.csv", while "SAIDA.CSV" is kept because the comparison ignores case.
    if (!lArquivo.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        lArquivo += QStringLiteral(".csv");
    // An existing file is emptied on opening. The write is tried only if the open succeeded, and
    // only a negative result is an error, so zero bytes written would pass.
    QFile f(lArquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(TJvDBGridExport::TextoCSV(DBGrid).toUtf8()) < 0)
        throw TExceptionValidacao(QStringLiteral("Falha ao exportar o grid!"));
}

// Asked as the screen really closes, not when the main window only asks which screens may close.
void TfOtr_SQLDML::FormClose(QObject *, TCloseAction &)
{
    // With no open transaction there is nothing to decide and the screen closes without a
    // question. A select alone is enough to be asked, since Abrir starts a transaction too.
    if (!fSQLDMLotr->TransacaoAtiva())
        return;
    // The answer ends the transaction either way; a commit keeps its log row with it.
    if (TPZ_Mensagem::Confirmacao(QStringLiteral("Transação Ativa! Deseja realizar \"Commit\"?"), true))
        fSQLDMLotr->Commit();
    else
        fSQLDMLotr->Rollback();
}
