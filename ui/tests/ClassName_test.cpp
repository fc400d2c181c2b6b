/*
 * Compares two lists of component classes: the ones found by reading the layer's headers as text,
 * and a table of factories that can create each one. The test walks the declared names, creates an
 * object from the matching row and expects its ClassName to be that name. It then walks the table
 * the other way, so a row without a declaration fails too. A new component class in those headers
 * therefore needs a row here, or the test fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>

#include "AdvCtrls.h"
#include "Chart.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "JvCtrls.h"
#include "Menus.h"
#include "RzCtrls.h"
#include "RzDiversos.h"
#include "RzGroupBar.h"
#include "StdCtrls.h"
#include "TDialogoDashboard2.h"
#include "TForm.h"
#include "TGroupBoxDinamico.h"
#include "TModalFullScreenFMX.h"
#include "TMultiSelect.h"
#include "TOtr_OnClickSecurity.h"
#include "TPZInterfaceGridListener.h"
#include "TSlidePageControl.h"
#include "TTMSFNCPageControl.h"
#include "T_EmptyComboboxLabel.h"
#include "Tf_ConfirmacaoDashboard2.h"
#include "Tf_ExceptionDashboard2.h"
#include "Tf_ExceptionDashboard2FMX.h"
#include "Tf_ExceptionFormTouch.h"
#include "Tf_MessageBoxFMX.h"
#include "Tf_MessageBoxTouch.h"
#include "Tf_TriConfirmacaoDashboard2.h"
#include "bPZ_Interface.h"
#include "cxControles.h"
#include "cxGrid.h"
#include "iFrm_Localizar.h"
#include "iFrm_ProgressBar.h"
#include "ifOtr_CadastroAviso.h"
#include "ifOtr_CadastroAvisoFMX.h"
#include "ifOtr_Confirmacao.h"
#include "if_Log.h"
#include "if_Progress.h"
#include "if_ProgressFMX.h"
#include "if_ProgressVCL.h"
#include "if_Toast.h"
#include "if_ToastFMX.h"
#include "kvwTaskbarTabMgr.h"
#include "uT_ExceptionForm.h"
#include "uT_Modal.h"
#include "uT_ModalEscurecer.h"
#include "RzDBCtrls.h"
#include "uTOtr_ControleEmpresa.h"
#include "uT_MudaCor.h"
#include "uT_ButtonGridLink.h"
#include "ifCns_Localizar.h"
#include "uTOtr_ExportarDados.h"
#include "uT_GridManualDinamico.h"
#include "kvwTaskbarTabMgr.h"
#include "enums/TStringFiltro.h"

// Every screen and control class answers its own name: the theming by class and the
// error reports read it, and a class without its own answer would borrow its base's.
namespace {

using TFabrica = std::function<TComponent *(TComponent *AOwner)>;

// Makes the key and the created type from the same word, so the two cannot differ. It fits classes
// that can be built from the owner alone; those that need more arguments have a row written out in
// the table.
#define CLASSE(T) {QStringLiteral(#T), [](TComponent *o) -> TComponent * { return new T(o); }}

// Maps a class name to a function that creates one object of it for a given owner. Some rows cast
// the owner to TForm, so the caller has to pass a form or those rows hand on a null pointer. A
// name listed twice keeps the later row.
const QMap<QString, TFabrica> &Fabricas()
{
    // Built on the first call and shared afterwards. The test compares an iterator from one call
    // with the end from another, which is valid only because both calls return the same map.
    static const QMap<QString, TFabrica> lFabricas{
        CLASSE(TAdvCircularProgress), CLASSE(TAdvGaugeCircle), CLASSE(TAdvSmoothPanel), CLASSE(TBevel),
        CLASSE(TButton), CLASSE(TChart), CLASSE(TCheckBox), CLASSE(TComboBox), CLASSE(TCustomLineEdit),
        CLASSE(TCustomMemo), CLASSE(TDBCtrlGrid), CLASSE(TDBEdit), CLASSE(TDBGrid), CLASSE(TDBImage),
        CLASSE(TDBMemo), CLASSE(TDBText), CLASSE(TEdit), CLASSE(TFlowPanel), CLASSE(TForm), CLASSE(TFrame),
        CLASSE(TFrm_ProgressBar), CLASSE(TFrm_Search), CLASSE(TGridPanel), CLASSE(TGroupBox), CLASSE(TGroupBoxDinamico),
        CLASSE(TImage), CLASSE(TJvMainMenu), CLASSE(TkvwTaskbarTabMgr), CLASSE(TJvToolBar), CLASSE(TLabel), CLASSE(TMainMenu),
        CLASSE(TMemo), CLASSE(TMenuItem), CLASSE(TModal), CLASSE(TModalEscurecer), CLASSE(TMultiSelect),
        CLASSE(TObjectComponent), CLASSE(TPageControl), CLASSE(TPageControlBase), CLASSE(TPanel),
        CLASSE(TPopupMenu), CLASSE(TRzBitBtn), CLASSE(TRzBorder), CLASSE(TRzButton), CLASSE(TRzButtonEdit),
        CLASSE(TRzCheckBox), CLASSE(TRzCheckGroup), CLASSE(TRzCheckList), CLASSE(TRzComboBox),
        CLASSE(TRzCustomEdit), CLASSE(TRzCustomGroupBox), CLASSE(TRzDBButtonEdit), CLASSE(TRzDBComboBox),
        CLASSE(TRzDBEdit), CLASSE(TRzDBLabel), CLASSE(TRzDBMemo), CLASSE(TRzEdit), CLASSE(TRzFlowPanel),
        CLASSE(TRzGlyphStatus), CLASSE(TRzGridPanel), CLASSE(TRzGroup), CLASSE(TRzGroupBar), CLASSE(TRzGroupBox),
        CLASSE(TRzLabel), CLASSE(TRzMaskEdit), CLASSE(TRzMemo), CLASSE(TRzPageControl), CLASSE(TRzPanel),
        CLASSE(TRzRadioGroup), CLASSE(TRzRapidFireButton), CLASSE(TRzSpinButtons), CLASSE(TRzSpinEdit),
        CLASSE(TRzTabControl), CLASSE(TRzTabSheet), CLASSE(TScrollBox), CLASSE(TSpeedButton),
        CLASSE(TStringGrid), CLASSE(TTabControl), CLASSE(TTabSheet), CLASSE(TTabSheetBase),
        CLASSE(TTouchKeyboard), CLASSE(T_EmptyComboboxLabel), CLASSE(T_ExceptionForm), CLASSE(TcxButtonEdit),
        CLASSE(TcxCheckBox), CLASSE(TcxComboBox), CLASSE(TcxCurrencyEdit), CLASSE(TcxCustomLabel),
        CLASSE(TcxCustomTextEdit), CLASSE(TcxDBLabel), CLASSE(TcxDBTreeList), CLASSE(TcxDateEdit),
        CLASSE(TcxGrid), CLASSE(TcxGridDBBandedTableView), CLASSE(TcxGridDBCardView),
        CLASSE(TcxGridDBTableView), CLASSE(TcxGroupBox), CLASSE(TcxImage), CLASSE(TcxLabel),
        CLASSE(TcxLookupComboBox), CLASSE(TcxMemo), CLASSE(TcxPageControl), CLASSE(TcxSpinEdit),
        CLASSE(TcxTabSheet), CLASSE(TcxTextEdit), CLASSE(TcxTimeEdit), CLASSE(TfOtr_CadastroAviso),
        CLASSE(TfOtr_CadastroAvisoFMX), CLASSE(TfOtr_Confirmacao), CLASSE(Tf_ConfirmacaoDashboard2),
        CLASSE(Tf_ExceptionDashboard2), CLASSE(Tf_ExceptionDashboard2FMX), CLASSE(Tf_ExceptionFormTouch),
        CLASSE(Tf_MessageBoxFMX), CLASSE(Tf_MessageBoxTouch), CLASSE(Tf_Progress), CLASSE(Tf_ProgressFMX),
        CLASSE(Tf_ProgressVCL), CLASSE(Tf_Toast), CLASSE(Tf_ToastFMX), CLASSE(Tf_TriConfirmacaoDashboard2),
        CLASSE(TOtr_OnClickSecurity), CLASSE(TTimer), CLASSE(TSlidePageControl), CLASSE(TTMSFNCPageControl),
        CLASSE(TkvwTaskbarTabMgr),
        {QStringLiteral("TTMSFNCPageControlContainer"),
         [](TComponent *o) -> TComponent * { return new TTMSFNCPageControlContainer(new TTMSFNCPageControl(o), nullptr); }},
        {QStringLiteral("TSlidePageContainer"),
         [](TComponent *o) -> TComponent * { return new TSlidePageContainer(new TTMSFNCPageControl(o), nullptr); }},
        {QStringLiteral("TApplication"), [](TComponent *) -> TComponent * { return new TApplication; }},
        {QStringLiteral("TDialogoDashboard2"),
         [](TComponent *o) -> TComponent * { return new TDialogoDashboard2(o, 400, 300, 40, 40, 14, 24); }},
        {QStringLiteral("TModalFullScreenFMX"),
         [](TComponent *o) -> TComponent * { return new TModalFullScreenFMX(o, 300, 600, 400, 8); }},
        {QStringLiteral("Tf_Log"), [](TComponent *o) -> TComponent * { return new Tf_Log(o, QStringLiteral("log")); }},
        {QStringLiteral("TPZInterfaceGridListener"),
         [](TComponent *o) -> TComponent * { return new TPZInterfaceGridListener(o, new TDBGrid(o)); }},
        CLASSE(TRzDBNumericEdit), CLASSE(TRzDBDateTimeEdit),
        CLASSE(TDBComboBox), CLASSE(TRzDBRadioGroup), CLASSE(TRzDBListBox), CLASSE(TRzDBSpinner),
        CLASSE(TRzDBDateTimePicker), CLASSE(TOtr_FocusForcado),
        CLASSE(TGridLinkFormState),
        {QStringLiteral("TfCns_Localizar"),
         [](TComponent *o) -> TComponent * { return new TfCns_Localizar(o, {}, QString(), Contem, false); }},
        {QStringLiteral("T_ButtonGridLink"),
         [](TComponent *o) -> TComponent * { return new T_ButtonGridLink(new TDBGrid(o), QStringLiteral("_X"), 0xF000, QString()); }},
        {QStringLiteral("T_LinkShowExportGrid"), [](TComponent *o) -> TComponent * { return new T_LinkShowExportGrid(new TDBGrid(o)); }},
        {QStringLiteral("T_LinkGridConfig"), [](TComponent *o) -> TComponent * { return new T_LinkGridConfig(new TDBGrid(o)); }},
        {QStringLiteral("T_LinkSearchGridDB"), [](TComponent *o) -> TComponent * { return new T_LinkSearchGridDB(new TDBGrid(o)); }},
        {QStringLiteral("TOtr_ControleEmpresa"),
         [](TComponent *o) -> TComponent * { return new TOtr_ControleEmpresa(o, nullptr, nullptr); }},
        {QStringLiteral("TMudaCor"), [](TComponent *o) -> TComponent * { return new TMudaCor(dynamic_cast<TForm *>(o), false); }},
        {QStringLiteral("TBasePesquisaPaginadaToast"),
         [](TComponent *o) -> TComponent * { return new TBasePesquisaPaginadaToast(dynamic_cast<TForm *>(o), nullptr); }},
        CLASSE(TOtr_ExportarDados), CLASSE(TOtr_ExportarDadosDBGrid), CLASSE(TOtr_ExportarDadosCxGrid),
        CLASSE(T_GridLayoutDinamicoPropriedades),
        {QStringLiteral("TfOtr_ExportarDados"),
         [](TComponent *o) -> TComponent * { return new TfOtr_ExportarDados(o, TTpGrd_DBGrid); }},
        {QStringLiteral("TPZInterfaceSetupMarker"),
         [](TComponent *o) -> TComponent * { return new TPZInterfaceSetupMarker(o, nullptr); }},
    };
    return lFabricas;
}

// The component classes the widget layer declares: every class that reaches
// TComponent through its bases, read from the headers, templates left out.
QStringList ClassesDeclaradas()
{
    // Modelo marks a template. Bases holds the direct bases by bare name, without access word or
    // template arguments.
    struct TDeclaracao {
        bool Modelo;
        QStringList Bases;
    };
    QMap<QString, TDeclaracao> lClasses;
    // The folder is found from the test data path fixed at compile time, two levels up. Only
    // headers lying directly in it are read, not those in its subfolders.
    const QDir lPasta(QDir::cleanPath(QStringLiteral(ZELNAR_TEST_DATA "/../..")));
    // Group 1 is filled only for a template, group 2 is the class name and group 3 the base list
    // up to the opening brace. A forward declaration or a class without bases has no colon after
    // its name and does not match. An enum class with an underlying type does match, but its base
    // never leads to TComponent, so it drops out later.
    const QRegularExpression lClasse(
        QStringLiteral(R"((template\s*<[^>]*>\s*)?\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)"));
    for (const QString &lArquivo : lPasta.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile f(lPasta.filePath(lArquivo));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Read whole rather than line by line, because a base list may run over several lines.
        const QString lTexto = QString::fromUtf8(f.readAll());
        for (auto it = lClasse.globalMatch(lTexto); it.hasNext();) {
            const auto m = it.next();
            QStringList lBases;
            // Splits at commas outside angle brackets: "public TPar<int, bool>, private TOutro"
            // gives two parts, as the comma after int is followed by a closing bracket with no
            // opening one before it.
            for (QString b : m.captured(3).split(QRegularExpression(QStringLiteral(R"(,(?![^<]*>))")))) {
                // Trimmed first, since the pattern expects the access word at the very start.
                b = b.trimmed().remove(QRegularExpression(QStringLiteral(R"(^(public|protected|private)\s+)")));
                // Cuts the template arguments, so TPar<int, bool> becomes TPar and matches the
                // name under which the template itself was recorded.
                lBases << b.left(b.indexOf(QLatin1Char('<')) >= 0 ? b.indexOf(QLatin1Char('<')) : b.size()).trimmed();
            }
            lClasses.insert(m.captured(2), {!m.captured(1).isEmpty(), lBases});
        }
    }
    // The search starts from TComponent alone and spreads to whatever derives from a class already
    // in the set.
    QSet<QString> lComponentes{QStringLiteral("TComponent")};
    // The map is walked in name order, so a class may come before its base. With TAlfa deriving
    // from TBeta and TBeta from TComponent, the first pass adds only TBeta, the second adds TAlfa,
    // and the third adds nothing and ends the loop.
    for (bool lMudou = true; lMudou;) {
        lMudou = false;
        for (auto it = lClasses.cbegin(); it != lClasses.cend(); ++it)
            if (!lComponentes.contains(it.key()))
                for (const QString &b : it->Bases)
                    if (lComponentes.contains(b)) {
                        lComponentes.insert(it.key());
                        lMudou = true;
                        break;
                    }
    }
    // Templates are dropped only now: they had to stay until here so that classes deriving through
    // them could be linked to TComponent.
    QStringList lResultado;
    for (auto it = lClasses.cbegin(); it != lClasses.cend(); ++it)
        if (lComponentes.contains(it.key()) && !it->Modelo)
            lResultado << it.key();
    return lResultado;
}

} // namespace

TEST(ClassNameDosControles, CadaClasseDaCamadaRespondeOProprioNome)
{
    const QStringList lDeclaradas = ClassesDeclaradas();
    // With no headers read, the first loop would have nothing to check and the second would report
    // every row, so the test stops here.
    ASSERT_GT(lDeclaradas.size(), 50) << "the headers were not found";
    // Declared before the loop so that it outlives each object created for it, and a TForm because
    // some rows cast their owner to one.
    TForm lDono(nullptr);
    for (const QString &lNome : lDeclaradas) {
        const auto it = Fabricas().constFind(lNome);
        if (it == Fabricas().constEnd()) {
            // Does not end the test, so one run names every class without a row. The continue
            // keeps the end iterator from being dereferenced below.
            ADD_FAILURE() << qPrintable(lNome) << " has no row in this table";
            continue;
        }
        // Destroyed at the end of each round, while its owner still exists.
        std::unique_ptr<TComponent> lObjeto((*it)(&lDono));
        EXPECT_EQ(lObjeto->ClassName(), lNome);
    }
    // Catches rows the compiler still accepts although the scan no longer finds the class, for
    // example when its header has left the folder or it no longer derives from TComponent.
    for (auto it = Fabricas().cbegin(); it != Fabricas().cend(); ++it)
        EXPECT_TRUE(lDeclaradas.contains(it.key())) << qPrintable(it.key()) << " is no longer declared";
}
