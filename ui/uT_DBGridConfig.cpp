/*
 * Turns the columns of a data grid into editable lines, lets the operator change them in a modal
 * dialog and keeps the outcome in an ini section named after the grid. The plain variant stores
 * visible lines alone and rebuilds the columns from them, while the editable variant stores hidden
 * lines too and adjusts existing read-only columns in place. Saving and restoring touch the file
 * and not the open grid, so a change shows once a Carrega method runs again. Entries are numbered
 * from 0 and the first missing CAMPO ends them, so the numbering must have no gaps. The search of
 * a grid's records keeps its last column and mode in a separate file.
 */
#include "uT_DBGridConfig.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "DBGrids.h"
#include "TAbsDataSetPaginado.h"
#include "TBasePesquisaPaginada.h"
#include "Menus.h"
#include "TDadosGerais.h"
#include "TDataSource.h"
#include "TIniFile.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"
#include "ifCns_Localizar.h"
#include "enums/TConfiguraGrid.h"
#include "enums/TStringFiltro.h"

namespace {

// GenericConfigLocation carries no application name, so the folder is added here. Changing it
// would orphan the layouts and search settings already stored.
QString PastaConfiguracao()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zelnar");
}

// Helper fields that never become a dialog line, whether they come from a grid column or from the
// data set. The match ignores case, so "regst" is skipped as well.
bool Ignorado(const QString &pCampo)
{
    return pCampo.compare(QLatin1String("REGST"), Qt::CaseInsensitive) == 0
           || pCampo.compare(QLatin1String("SELECIONADO"), Qt::CaseInsensitive) == 0;
}

// Gives the index used in the ini file and in the dialog's list of alignment names.
// AlinhamentoPara is its inverse, so the two must change together, and stored files depend on the
// numbers.
int AlinhamentoDe(TAlignment a)
{
    return a == taLeftJustify ? 0 : a == taRightJustify ? 1 : 2;
}

// A number other than 0 or 1 becomes centred, so an unexpected value in the file still gives a
// valid alignment.
TAlignment AlinhamentoPara(int a)
{
    return a == 0 ? taLeftJustify : a == 1 ? taRightJustify : taCenter;
}

// Null when the grid is null, has no data source, or its source has no data set; callers test the
// result before using it.
TDataSet *DadosDaGrade(TDBGrid *g)
{
    return g && g->DataSource() ? g->DataSource()->DataSet() : nullptr;
}

}  // namespace

// For user 7 in per-user mode the path ends in "GraphicsSchemas/7/GraphicsSchemas.ini"; in another
// mode the number is ignored and the path ends in "GraphicsSchemas/GraphicsSchemas.ini".
QString T_DBGridConfig::GraphicsSchemaspath(TConfiguraGrid pModo, qint32 pUsuarioId)
{
    QString lPasta = PastaConfiguracao() + QStringLiteral("/GraphicsSchemas");
    if (pModo == TPorUsuarioConfiguraGrid)
        lPasta += QLatin1Char('/') + QString::number(pUsuarioId);
    QDir().mkpath(lPasta);
    return lPasta + QStringLiteral("/GraphicsSchemas.ini");
}

// Before a user is known the ID is 0, so in per-user mode such calls share the folder "0". The
// path is worked out again on each call and so follows a change of user or of mode.
QString T_DBGridConfig::GraphicsSchemaspath()
{
    const qint32 lUsuario = DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
    return GraphicsSchemaspath(SysCfgGeralPadrao().ParametroConfiguraGrid, lUsuario);
}

// Lies one folder above the layout file and has the same file name. Because the files differ,
// erasing a grid's layout section leaves its remembered search alone, although both use Secao as
// the key.
QString T_DBGridConfig::ArquivoPesquisa()
{
    QDir().mkpath(PastaConfiguracao());
    return PastaConfiguracao() + QStringLiteral("/GraphicsSchemas.ini");
}

// A grid "Grid1" owned by a "TForm1" gives "TForm1Grid1"; without an owner the name stands alone.
// Instances of the same form class share one section, and renaming the class or the grid loses the
// stored layout.
QString T_DBGridConfig::Secao(TDBGrid *pGrid)
{
    return (pGrid->Owner() ? pGrid->Owner()->ClassName() : QString()) + pGrid->Name();
}

// Without CONFIG = "S" it returns before touching the grid, so the designed columns survive.
// Otherwise the columns are thrown away and created again in entry order, which is how a stored
// order takes effect.
bool T_DBGridConfig::CarregaConfigGrid(TDBGrid *pGrid)
{
    const TIniFile lIni(GraphicsSchemaspath());
    const QString s = Secao(pGrid);
    if (lIni.ReadString(s, QStringLiteral("CONFIG"), QStringLiteral("N")) != QLatin1String("S"))
        return false;
    while (pGrid->ColumnCount() > 0)
        pGrid->DeleteColumn(pGrid->ColumnCount() - 1);
    // Looks ahead to the next CAMPO to decide when to stop, so entry 0 is used without a test of
    // its own. With CAMPO0 and CAMPO1 stored, two columns are added and the empty CAMPO2 ends the
    // loop.
    for (int i = 0;; ++i) {
        const QString n = QString::number(i);
        TColumn &c = pGrid->AddColumn(lIni.ReadString(s, QStringLiteral("CAMPO") + n, QString()),
                                      lIni.ReadString(s, QStringLiteral("TITULO") + n, QString()),
                                      lIni.ReadInteger(s, QStringLiteral("LARGURA") + n, 75));
        c.Title.Alignment = AlinhamentoPara(lIni.ReadInteger(s, QStringLiteral("ALINHAMENTO") + n, 2));
        if (lIni.ReadString(s, QStringLiteral("CAMPO") + QString::number(i + 1), QString()).isEmpty())
            break;
    }
    return true;
}

// Builds the lines in three layers: grid columns, then unused data set fields as hidden lines,
// then the stored values on top. The numbers given to Ordem along the way are provisional, since
// the two closing loops replace them.
QList<TLinhaConfigGrid> T_DBGridConfig::LinhasConfiguracao(TDBGrid *pGrid)
{
    QList<TLinhaConfigGrid> r;
    // Captures r by reference, so it also sees the lines added while the field loop below is
    // running. A field already shown by a column is thus not offered twice.
    const auto Existe = [&r](const QString &pCampo) {
        return std::any_of(r.cbegin(), r.cend(), [&](const TLinhaConfigGrid &l) { return l.Campo.compare(pCampo, Qt::CaseInsensitive) == 0; });
    };
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        const TColumn &c = pGrid->Columns(i);
        if (Ignorado(c.FieldName))
            continue;
        r.append({i + 1, c.FieldName, c.Title.Caption, c.Width, AlinhamentoDe(c.Title.Alignment),
                  c.Visible ? QStringLiteral("S") : QStringLiteral("N")});
    }
    // A closed or absent data set adds nothing, and the dialog then offers just the grid's own
    // columns.
    if (TDataSet *d = DadosDaGrade(pGrid); d && d->Active())
        for (int i = 0; i < d->Fields().Count(); ++i) {
            TField *f = d->Fields()[i];
            if (Ignorado(f->FieldName()) || Existe(f->FieldName()))
                continue;
            r.append({i, f->FieldName(), f->DisplayLabel(), 75, 2, QStringLiteral("N")});
        }
    const TIniFile lIni(GraphicsSchemaspath());
    const QString s = Secao(pGrid);
    if (lIni.ReadString(s, QStringLiteral("CONFIG"), QStringLiteral("N")) == QLatin1String("S")) {
        // The file holds visible lines alone, so a line without an entry must count as hidden.
        // Without this reset, a column the operator had hidden would come back as visible whenever
        // the grid still has it.
        for (TLinhaConfigGrid &l : r)
            l.Visivel = QStringLiteral("N");
        for (int i = 0;; ++i) {
            const QString n = QString::number(i);
            const QString lCampo = lIni.ReadString(s, QStringLiteral("CAMPO") + n, QString());
            for (TLinhaConfigGrid &l : r)
                if (l.Campo.compare(lCampo, Qt::CaseInsensitive) == 0) {
                    l.Ordem = lIni.ReadInteger(s, QStringLiteral("ORDEM") + n, 1);
                    l.Titulo = lIni.ReadString(s, QStringLiteral("TITULO") + n, QString());
                    l.Largura = lIni.ReadInteger(s, QStringLiteral("LARGURA") + n, 1);
                    l.Alinhamento = lIni.ReadInteger(s, QStringLiteral("ALINHAMENTO") + n, 1);
                    l.Visivel = lIni.ReadString(s, QStringLiteral("VISIVEL") + n, QString());
                    break;
                }
            if (lIni.ReadString(s, QStringLiteral("CAMPO") + QString::number(i + 1), QString()).isEmpty())
                break;
        }
    }
    // Visible lines first, in the order they were added.
    int lOrdem = 0;
    // Two passes give one unbroken numbering. For lines A visible, B hidden, C visible, the first
    // pass gives A 1 and C 2, and the second gives B 3. The list itself is not reordered; the
    // caller sorts it.
    for (TLinhaConfigGrid &l : r)
        if (l.Visivel == QLatin1String("S"))
            l.Ordem = ++lOrdem;
    for (TLinhaConfigGrid &l : r)
        if (l.Visivel != QLatin1String("S"))
            l.Ordem = ++lOrdem;
    return r;
}

// Takes the list by value because it sorts it, leaving the caller's copy as it was. The visibility
// check comes before the file is opened, so a refused configuration leaves the stored one intact.
void T_DBGridConfig::SalvarConfigGrid(TDBGrid *pGrid, QList<TLinhaConfigGrid> pLinhas)
{
    if (std::none_of(pLinhas.cbegin(), pLinhas.cend(), [](const TLinhaConfigGrid &l) { return l.Visivel == QLatin1String("S"); }))
        throw TExceptionValidacao(QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
    // Ordem may have been typed by the operator, so duplicates can occur; the stable sort keeps
    // such lines in the order they had in the dialog.
    std::stable_sort(pLinhas.begin(), pLinhas.end(), [](const auto &a, const auto &b) { return a.Ordem < b.Ordem; });
    TIniFile lIni(GraphicsSchemaspath());
    const QString s = Secao(pGrid);
    // The old entries must go first. If five columns were stored and three are saved now, the
    // leftover CAMPO3 and CAMPO4 would be read as part of the new layout.
    lIni.EraseSection(s);
    int p = 0;
    // p advances for visible lines alone, which keeps the keys free of gaps. With Ordem 1 visible,
    // 2 hidden and 3 visible, the third line is stored as CAMPO1 with ORDEM1 = 2.
    for (const TLinhaConfigGrid &l : pLinhas) {
        if (l.Visivel != QLatin1String("S"))
            continue;
        const QString n = QString::number(p);
        if (p == 0)
            lIni.WriteString(s, QStringLiteral("CONFIG"), QStringLiteral("S"));
        lIni.WriteInteger(s, QStringLiteral("ORDEM") + n, p + 1);
        lIni.WriteString(s, QStringLiteral("CAMPO") + n, l.Campo);
        lIni.WriteString(s, QStringLiteral("TITULO") + n, l.Titulo);
        lIni.WriteInteger(s, QStringLiteral("LARGURA") + n, l.Largura);
        lIni.WriteInteger(s, QStringLiteral("ALINHAMENTO") + n, l.Alinhamento);
        lIni.WriteString(s, QStringLiteral("VISIVEL") + n, l.Visivel);
        ++p;
    }
    lIni.UpdateFile();
}

// With the section gone, CONFIG reads as its default "N", and CarregaConfigGrid then leaves the
// designed columns alone.
void T_DBGridConfig::RestaurarConfigGrid(TDBGrid *pGrid)
{
    TIniFile lIni(GraphicsSchemaspath());
    lIni.EraseSection(Secao(pGrid));
    lIni.UpdateFile();
}

namespace {

// The configuration dialog, shared by both variants: the lines in a table the
// operator edits, and the three buttons. Answers the button's result; pLinhas
// holds the table as it was left.
TModalResult DialogoConfiguracao(TDBGrid *pGrade, const QString &pCaption, QList<TLinhaConfigGrid> &pLinhas, bool pComOrdem,
                                 int pLarguraRestaurar, bool pSemIcones)
{
    // Shifts the other columns when the order column is present. With it the field is in column 1
    // and visibility in column 5; without it they are in 0 and 4. Filling, clicking and reading
    // back all rely on this offset.
    const int o = pComOrdem ? 1 : 0;  // first column after ORDEM
    auto *f = TComponent::Create<TForm>(pGrade);
    f->SetCaption(pCaption);
    f->resize(730, 450);
    f->SetPosition(poScreenCenter);
    // These window flags give a title bar without a close button. They are set before the dialog
    // is shown, because changing the flags of a visible Qt widget hides it.
    if (pSemIcones) {
        f->SetBorderStyle(bsSingle);
        f->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    auto *t = new QTableWidget(pLinhas.size(), 5 + o, f);
    t->setObjectName(QStringLiteral("Grd_Configuracao"));
    QStringList lTitulos;
    if (pComOrdem)
        lTitulos << QStringLiteral("Ordem");
    lTitulos << QStringLiteral("Campo de dados") << QStringLiteral("Titulo para Exibição") << QStringLiteral("Largura do Campo (px)")
             << QStringLiteral("Alinhamento do Título") << QStringLiteral("Visivel");
    t->setHorizontalHeaderLabels(lTitulos);
    const QStringList lAlinhamentos{QStringLiteral("Esquerda"), QStringLiteral("Direita"), QStringLiteral("Centro")};
    for (int i = 0; i < pLinhas.size(); ++i) {
        const TLinhaConfigGrid &l = pLinhas.at(i);
        if (pComOrdem)
            t->setItem(i, 0, new QTableWidgetItem(QString::number(l.Ordem)));
        auto *lCampo = new QTableWidgetItem(l.Campo);
        // The field name is what ties a line to its column when it is stored and loaded, so the
        // operator may not edit it.
        lCampo->setFlags(lCampo->flags() & ~Qt::ItemIsEditable);
        t->setItem(i, o, lCampo);
        t->setItem(i, o + 1, new QTableWidgetItem(l.Titulo));
        t->setItem(i, o + 2, new QTableWidgetItem(QString::number(l.Largura)));
        t->setItem(i, o + 3, new QTableWidgetItem(lAlinhamentos.value(l.Alinhamento)));
        auto *v = new QTableWidgetItem(l.Visivel == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        // Not editable by typing: the click handler below switches between the two words, and Ler
        // takes anything other than "SIM" as hidden.
        v->setFlags(v->flags() & ~Qt::ItemIsEditable);
        t->setItem(i, o + 4, v);
    }
    QObject::connect(t, &QTableWidget::cellClicked, t, [t, o](int r, int c) {
        if (c == o + 4)
            t->item(r, c)->setText(t->item(r, c)->text() == QLatin1String("SIM") ? QStringLiteral("NÃO") : QStringLiteral("SIM"));
    });
    // Rebuilds the lines from the table's texts. A width or order that is not a number becomes 0,
    // and an alignment name missing from the list gives index -1, which qMax turns into 0, left.
    // Without the order column the row position serves as Ordem.
    const auto Ler = [t, o, pComOrdem, lAlinhamentos] {
        QList<TLinhaConfigGrid> r;
        for (int i = 0; i < t->rowCount(); ++i)
            r.append({pComOrdem ? t->item(i, 0)->text().toInt() : i + 1, t->item(i, o)->text(), t->item(i, o + 1)->text(),
                      t->item(i, o + 2)->text().toInt(), int(qMax(0, lAlinhamentos.indexOf(t->item(i, o + 3)->text()))),
                      t->item(i, o + 4)->text() == QLatin1String("SIM") ? QStringLiteral("S") : QStringLiteral("N")});
        return r;
    };
    auto *lPainel = new TPanel(f);
    lPainel->SetBevelOuter(bvNone);
    lPainel->setFixedHeight(30);
    auto *lRestaurar = new TButton(f, lPainel);
    lRestaurar->setObjectName(QStringLiteral("Btn_Restaurar"));
    lRestaurar->SetCaption(QStringLiteral("Restaurar Configurações"));
    lRestaurar->setGeometry(2, 2, pLarguraRestaurar, 26);
    // The callers compare the dialog's result with this same 5 to recognise a restore, so the
    // number has to change in all those places at once.
    lRestaurar->SetModalResult(5);
    auto *lOk = new TButton(f, lPainel);
    lOk->setObjectName(QStringLiteral("Btn_Ok"));
    lOk->SetCaption(QStringLiteral("Ok"));
    lOk->SetModalResult(mrOk);
    auto *lCancelar = new TButton(f, lPainel);
    lCancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    lCancelar->SetCaption(QStringLiteral("Cancelar"));
    lCancelar->SetModalResult(mrCancel);
    // Positions count from the form's initial width of 730: Cancelar spans 650 to 725 and Ok 570
    // to 645.
    lCancelar->setGeometry(730 - 80, 2, 75, 26);
    lOk->setGeometry(730 - 160, 2, 75, 26);
    auto *lLayout = new QVBoxLayout(f);
    lLayout->addWidget(t);
    lLayout->addWidget(lPainel);
    // Only "Ok" needs a visible column: cancelling or restoring never keeps the dialog open.
    lOk->OnClick = [f, Ler](QObject *) {
        const QList<TLinhaConfigGrid> r = Ler();
        if (std::none_of(r.cbegin(), r.cend(), [](const auto &l) { return l.Visivel == QLatin1String("S"); })) {
            // Clearing the result keeps the dialog open, so the operator can correct the table
            // after the message. The save methods repeat the same check for lists that reach them
            // by another way.
            f->SetModalResult(mrNone);
            throw TExceptionValidacao(QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
        }
    };
    f->OnKeyDown = [](QObject *s, int &k, Qt::KeyboardModifiers m) { TPZ_Interface::KeyDown(s, k, m, true); };
    f->SetKeyPreview(true);
    TPZ_Interface::SetupInterface(f);
    const TModalResult lResultado = f->ShowModal();
    // Read for whichever button closed the dialog, and before the delete, since the table is a
    // child of the form and dies with it.
    pLinhas = Ler();
    delete f;
    return lResultado;
}

// The texts ask for a restart because the handlers write the file without reloading the open grid.
// The "\r" is the line break of dialog texts.
const QString kSalvo = QStringLiteral("Salvo com sucesso!\rPara visualizar as alterações é necessario reiniciar o programa.");
const QString kRestaurado =
    QStringLiteral("As configurações originais foram restaurada!\rPara visualizar as alterações é necessario reiniciar o programa.");

}  // namespace

// Accepts the grid itself or a component the grid owns, such as a popup item; for other senders it
// does nothing. A result other than Ok or restore leaves the file untouched.
void T_DBGridConfig::MenuItemConfiguraDBGridClick(QObject *Sender)
{
    auto *lGrade = dynamic_cast<TDBGrid *>(Sender);
    if (!lGrade)
        if (auto *c = dynamic_cast<TComponent *>(Sender))
            lGrade = dynamic_cast<TDBGrid *>(c->Owner());
    if (!lGrade)
        return;
    QList<TLinhaConfigGrid> lLinhas = LinhasConfiguracao(lGrade);
    // Puts the visible lines at the top of the table, following the numbers LinhasConfiguracao
    // gave. SalvarConfigGrid sorts again, by the numbers as edited.
    std::stable_sort(lLinhas.begin(), lLinhas.end(), [](const auto &a, const auto &b) { return a.Ordem < b.Ordem; });
    const TModalResult lResultado =
        DialogoConfiguracao(lGrade, QStringLiteral("Configurações de Tabela "), lLinhas, true, 200, false);
    if (lResultado == mrOk) {
        SalvarConfigGrid(lGrade, lLinhas);
        TPZ_Mensagem::Aviso(kSalvo);
    } else if (lResultado == 5) {
        RestaurarConfigGrid(lGrade);
        TPZ_Mensagem::Aviso(kRestaurado);
    }
}

// ---- the editable-grid variant ----

QString T_DBGridConfig::SecaoEditavel(TDBGrid *pGrid)
{
    // The underscore and the suffix keep this section apart from the one Secao gives:
    // "TForm1_Grid1_GridEditavel" beside "TForm1Grid1". Both layouts can therefore live in the
    // same file.
    return (pGrid->Owner() ? pGrid->Owner()->ClassName() : QString()) + QLatin1Char('_') + pGrid->Name()
           + QStringLiteral("_GridEditavel");
}

// Columns the operator can edit are left out, and Ordem counts the remaining ones alone. Stored
// values are laid over lines with the same field; a line without an entry keeps what the grid has
// now, with no reset to hidden, because hidden lines are stored here too.
QList<TLinhaConfigGrid> T_DBGridConfig::LinhasConfiguracaoEditavel(TDBGrid *pGrid)
{
    QList<TLinhaConfigGrid> r;
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        if (!pGrid->ColunaSomenteLeitura(i))
            continue;
        const TColumn &c = pGrid->Columns(i);
        r.append({r.size() + 1, c.FieldName, c.Title.Caption, c.Width, AlinhamentoDe(c.Title.Alignment),
                  c.Visible ? QStringLiteral("S") : QStringLiteral("N")});
    }
    const TIniFile lIni(GraphicsSchemaspath());
    const QString s = SecaoEditavel(pGrid);
    if (lIni.ReadString(s, QStringLiteral("CONFIG"), QStringLiteral("N")) != QLatin1String("S"))
        return r;
    for (int i = 0;; ++i) {
        const QString n = QString::number(i);
        const QString lCampo = lIni.ReadString(s, QStringLiteral("CAMPO") + n, QString());
        for (TLinhaConfigGrid &l : r)
            if (l.Campo.compare(lCampo, Qt::CaseInsensitive) == 0) {
                l.Titulo = lIni.ReadString(s, QStringLiteral("TITULO") + n, QString());
                l.Largura = lIni.ReadInteger(s, QStringLiteral("LARGURA") + n, 1);
                l.Alinhamento = lIni.ReadInteger(s, QStringLiteral("ALINHAMENTO") + n, 1);
                l.Visivel = lIni.ReadString(s, QStringLiteral("VISIVEL") + n, QString());
                break;
            }
        if (lIni.ReadString(s, QStringLiteral("CAMPO") + QString::number(i + 1), QString()).isEmpty())
            break;
    }
    return r;
}

// Entries follow the order of the list, and Ordem is neither used nor stored, as this variant does
// not move columns. The check precedes the erase, so a refused list changes nothing.
void T_DBGridConfig::SalvarConfigGridEditavel(TDBGrid *pGrid, const QList<TLinhaConfigGrid> &pLinhas)
{
    if (std::none_of(pLinhas.cbegin(), pLinhas.cend(), [](const TLinhaConfigGrid &l) { return l.Visivel == QLatin1String("S"); }))
        throw TExceptionValidacao(QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
    TIniFile lIni(GraphicsSchemaspath());
    const QString s = SecaoEditavel(pGrid);
    lIni.EraseSection(s);
    // Every line, shown or not: the loader hides columns instead of dropping them.
    for (int p = 0; p < pLinhas.size(); ++p) {
        const TLinhaConfigGrid &l = pLinhas.at(p);
        const QString n = QString::number(p);
        lIni.WriteString(s, QStringLiteral("CONFIG"), QStringLiteral("S"));
        lIni.WriteString(s, QStringLiteral("CAMPO") + n, l.Campo);
        lIni.WriteString(s, QStringLiteral("TITULO") + n, l.Titulo);
        lIni.WriteInteger(s, QStringLiteral("LARGURA") + n, l.Largura);
        lIni.WriteInteger(s, QStringLiteral("ALINHAMENTO") + n, l.Alinhamento);
        lIni.WriteString(s, QStringLiteral("VISIVEL") + n, l.Visivel);
    }
    lIni.UpdateFile();
}

void T_DBGridConfig::RestaurarConfigGridEditavel(TDBGrid *pGrid)
{
    TIniFile lIni(GraphicsSchemaspath());
    lIni.EraseSection(SecaoEditavel(pGrid));
    lIni.UpdateFile();
}

// Unlike CarregaConfigGrid, it also returns true when nothing is stored; failure is reported by
// the exception alone. Columns changed before a failure keep their new values.
bool T_DBGridConfig::CarregaConfigGridEditavel(TDBGrid *pGrid)
{
    try {
        const TIniFile lIni(GraphicsSchemaspath());
        const QString s = SecaoEditavel(pGrid);
        if (lIni.ReadString(s, QStringLiteral("CONFIG"), QStringLiteral("N")) != QLatin1String("S"))
            return true;
        // Entries are matched to columns by field, so an editable column placed
        // before a read-only one does not shift what the read-only columns get.
        QHash<QString, int> lEntradas;
        // Keys are upper-cased here and in the lookup, so case does not matter. If a field occurs
        // twice in the file, the later entry wins.
        for (int i = 0;; ++i) {
            const QString lCampo = lIni.ReadString(s, QStringLiteral("CAMPO") + QString::number(i), QString());
            if (lCampo.isEmpty())
                break;
            lEntradas.insert(lCampo.toUpper(), i);
        }
        for (int c = 0; c < pGrid->ColumnCount(); ++c) {
            if (!pGrid->ColunaSomenteLeitura(c))
                continue;
            TColumn &k = pGrid->Columns(c);
            const auto e = lEntradas.constFind(k.FieldName.toUpper());
            // A read-only column with no entry, for example one added to the grid after the layout
            // was saved, keeps its present look.
            if (e == lEntradas.constEnd())
                continue;
            const QString n = QString::number(*e);
            k.Visible = lIni.ReadString(s, QStringLiteral("VISIVEL") + n, QStringLiteral("S")) == QLatin1String("S");
            k.Title.Caption = lIni.ReadString(s, QStringLiteral("TITULO") + n, QString());
            k.Width = lIni.ReadInteger(s, QStringLiteral("LARGURA") + n, 75);
            k.Title.Alignment = AlinhamentoPara(lIni.ReadInteger(s, QStringLiteral("ALINHAMENTO") + n, 2));
        }
        // The loop writes straight into the column objects, so the grid is told once, after the
        // last change.
        pGrid->ColunasAlteradas();
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao Carregar Configurações da Grid"));
    }
    return true;
}

// Stricter than the plain handler: the sender must be a menu item whose owner is a grid, otherwise
// a message is shown. Errors from loading, the dialog or saving end here as a debug message and do
// not reach the caller.
void T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(QObject *Sender)
{
    auto *c = dynamic_cast<TComponent *>(Sender);
    auto *lGrade = dynamic_cast<TDBGrid *>(c ? c->Owner() : nullptr);
    if (!lGrade || !dynamic_cast<TMenuItem *>(Sender)) {
        TPZ_Mensagem::Aviso(QStringLiteral("Owner do MenuItem não é um DBGrid."));
        return;
    }
    try {
        QList<TLinhaConfigGrid> lLinhas = LinhasConfiguracaoEditavel(lGrade);
        const TModalResult lResultado =
            DialogoConfiguracao(lGrade, QStringLiteral("Configurações de Colunas da Grid"), lLinhas, false, 150, true);
        if (lResultado == mrOk) {
            SalvarConfigGridEditavel(lGrade, lLinhas);
            TPZ_Mensagem::Aviso(kSalvo);
        } else if (lResultado == 5) {
            RestaurarConfigGridEditavel(lGrade);
            TPZ_Mensagem::Aviso(kRestaurado);
        }
    } catch (const std::exception &E) {
        TPZ_Mensagem::Debug(nullptr, QStringLiteral("Debug: %1").arg(QString::fromUtf8(E.what())));
    }
}

// A column whose field is not in the data set adds an empty text, so titles and values stay
// aligned. Columns Código and Nome on a record 7, Caneta give "Código", tab, "Nome", CR LF, "7",
// tab, "Caneta". Hidden columns are included, as Visible is not consulted.
QString T_DBGridConfig::TextoGridCopy(TDBGrid *pGrid)
{
    TDataSet *d = DadosDaGrade(pGrid);
    if (!d || d->IsEmpty())
        return QString();
    QStringList lTitulos, lValores;
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        lTitulos << pGrid->Columns(i).Title.Caption;
        TField *f = d->FindField(pGrid->Columns(i).FieldName);
        lValores << (f ? f->Text() : QString());
    }
    return lTitulos.join(QLatin1Char('\t')) + QStringLiteral("\r\n") + lValores.join(QLatin1Char('\t'));
}

// Tries the sender's owner first and then the sender itself. With no grid or no record the text is
// empty and the clipboard keeps its content.
void T_DBGridConfig::GridCopy(QObject *Sender)
{
    auto *c = dynamic_cast<TComponent *>(Sender);
    auto *g = dynamic_cast<TDBGrid *>(c ? c->Owner() : nullptr);
    if (!g)
        g = dynamic_cast<TDBGrid *>(c);
    const QString t = g ? TextoGridCopy(g) : QString();
    if (!t.isEmpty())
        QApplication::clipboard()->setText(t);
}

bool T_DBGridConfig::Localizar(TDataSet *pDados, const QString &pCampo, TStringFiltro pModo, const QString &pValor,
                               bool pDesdeOInicio, bool pAvisarFalha, bool pDecimalSemPontos)
{
    TField *f = pDados ? pDados->FindField(pCampo) : nullptr;
    if (!f || pDados->IsEmpty())
        return false;
    // Remembers the current record so that a miss can put the cursor back. Controls are disabled
    // while the loop moves through the records, and each way out from here enables them again.
    const TBookmark lMarca = pDados->GetBookmark();
    pDados->DisableControls();
    bool lAchou = false;
    try {
        if (pDesdeOInicio)
            pDados->First();
        else
            pDados->Next();
        const QString v = pValor.toUpper();
        const bool lTexto = f->DataType() == ftString || f->DataType() == ftMemo || f->DataType() == ftWideString
                            || f->DataType() == ftWideMemo || f->DataType() == ftFixedChar;
        const bool lDecimal = f->DataType() == ftFloat || f->DataType() == ftCurrency || f->DataType() == ftBCD
                              || f->DataType() == ftFMTBcd;
        // Text ignores case and follows pModo, with a mode not tested by name treated as "ends
        // with". Decimals compare for equality whatever the mode, and other types match under
        // IgualA alone. For a typed "1.234", pDecimalSemPontos also accepts a field whose text is
        // "1234".
        while (!pDados->Eof() && !lAchou) {
            if (lTexto) {
                const QString t = f->DisplayText().toUpper();
                lAchou = pModo == Contem ? t.contains(v) : pModo == IgualA ? t == v : pModo == IniciaCom ? t.startsWith(v) : t.endsWith(v);
            } else if (lDecimal) {
                lAchou = f->AsString() == pValor || f->DisplayText() == pValor
                         || (pDecimalSemPontos && f->AsString() == QString(pValor).remove(QLatin1Char('.')));
            } else {
                lAchou = (pModo == IgualA) && f->AsString() == pValor;
            }
            if (!lAchou)
                pDados->Next();
        }
        if (!lAchou && pDados->BookmarkValid(lMarca))
            pDados->GotoBookmark(lMarca);
    } catch (...) {
        pDados->EnableControls();
        throw;
    }
    pDados->EnableControls();
    if (!lAchou && pAvisarFalha)
        TPZ_Mensagem::Toast(QStringLiteral("Resultado não encontrado"), 0);
    return lAchou;
}

// Collects the grid's columns for the find dialog, picks the starting column and mode, and routes
// both the find-next event and the closing Ok through the same search function.
void T_DBGridConfig::LocalizarDBGridClick(QObject *Sender)
{
    auto *c = dynamic_cast<TComponent *>(Sender);
    auto *g = dynamic_cast<TDBGrid *>(c);
    if (!g && c)
        g = dynamic_cast<TDBGrid *>(c->Owner());
    TDataSet *d = DadosDaGrade(g);
    if (!g || !g->isEnabled())
        return;
    if (!d || d->IsEmpty()) {
        TPZ_Mensagem::Toast(QStringLiteral("A grid não possui registros!"), 0);
        return;
    }
    QList<TFieldInfo> lCampos;
    for (int i = 0; i < g->ColumnCount(); ++i) {
        const TColumn &lColuna = g->Columns(i);
        TField *f = d->FindField(lColuna.FieldName);
        TFieldType t = f ? f->DataType() : ftString;
        // An integer field may show words through OnGetText. If the current record's text is not a
        // number, say "Ativo" for 1, the dialog receives the column as text.
        if (f && T_LocalizarUtils::IsIntegerField(t) && f->OnGetText) {
            bool lInteiro = false;
            f->DisplayText().toLongLong(&lInteiro);
            if (!lInteiro)
                t = ftString;
        }
        lCampos.append({lColuna.FieldName, lColuna.Title.Caption, t,
                        f && T_LocalizarUtils::IsDateField(t) ? T_LocalizarUtils::GetDateMask(f) : QString()});
    }
    // The popup's "Localizar" tells the dialog when the grid pages its rows, and its
    // first search is silent on a miss and reads a decimal without its dots.
    const bool lPopup = dynamic_cast<TMenuItem *>(Sender) != nullptr;
    TIniFile lIni(ArquivoPesquisa());
    const QString s = Secao(g);
    const QString lGuardado = lIni.ReadString(s, QStringLiteral("LOCALIZAR_CAMPO"), QString());
    QString lColuna;
    TStringFiltro lModo = Contem;
    if (!lGuardado.isEmpty()) {
        lColuna = lGuardado;
        // The file keeps the field name while the dialog is given a caption, so the name is
        // translated here. If the grid no longer has that column, the stored name itself is
        // passed.
        for (const TFieldInfo &i : lCampos)
            if (i.FieldName == lGuardado)
                lColuna = i.Caption;
        // Stored as the number of the enum value, so reordering TStringFiltro would change the
        // meaning of saved settings. A missing entry reads as 0.
        lModo = TStringFiltro(lIni.ReadString(s, QStringLiteral("LOCALIZAR_MODO"), QStringLiteral("0")).toInt());
    } else if (const int lAtual = g->ColunaDaSecao(g->currentIndex().column()); lPopup && lAtual >= 0) {
        // Only the popup preselects the grid's current column; the corner link starts on the first.
        lColuna = g->Columns(lAtual).Title.Caption;
    }
    const bool lPaginada = lPopup
                           && (dynamic_cast<TAbsDataSetPaginado *>(d) || dynamic_cast<TBasePesquisaPaginada *>(d->Owner()));
    // Shared because Buscar is copied into the dialog's event: all copies must see that the first
    // search is done, or Ok after a find-next would start from the first record again.
    auto lPrimeira = std::make_shared<bool>(true);
    const auto Buscar = [d, lPrimeira, lPopup](const TResultLoc &r) {
        const bool lInicio = *lPrimeira;
        *lPrimeira = false;
        Localizar(d, r.Campo, r.Modo, r.Texto.AsString(), lInicio, !(lPopup && lInicio), lPopup && lInicio);
    };
    auto *lDialogo = new TfCns_Localizar(g->Owner(), lCampos, lColuna, lModo, lPaginada);
    lDialogo->OnProximo = [Buscar](QObject *, const TResultLoc &r) { Buscar(r); };
    std::unique_ptr<TfCns_Localizar> lGuarda(lDialogo);
    // The choice is stored only on Ok and after the search has run, so find-next followed by
    // cancel is not remembered, nor is a search that throws.
    if (lDialogo->ShowModal() == mrOk) {
        Buscar(lDialogo->Resultado());
        lIni.WriteString(s, QStringLiteral("LOCALIZAR_CAMPO"), lDialogo->Resultado().Campo);
        lIni.WriteString(s, QStringLiteral("LOCALIZAR_MODO"), QString::number(int(lDialogo->Resultado().Modo)));
        lIni.UpdateFile();
    }
}
