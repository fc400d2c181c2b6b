/*
 * Holds the dashboard's filter bar and turns its controls into the period, period type and company
 * passed to the form's Reload. Inicializar fills the lists and must come before use; OnGetTipo has
 * to be assigned after it, because it clears that callback and a reload without it throws. Each
 * completed reload records the filter in FMemoria under the current type, and CheckFiltroCache
 * puts a recorded filter back into the controls. FListaEmpresasID runs parallel to the company
 * list, whose last entry, \"Todas\", has no ID. Printing goes through Imprimir, which makes the
 * common checks.
 */
#include "dashboard/forms/uFrm_DashboardFiltros.h"

#include <QMenu>

#include "TAplicacaoGuardada.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>

#include "FormatSettings.h"
#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "dashboard/forms/ufOtr_DashboardFMX.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "uT_TipoComumException.h"
#include "dashboard/forms/uT_DashboardControles.h"

namespace {

// Calendar order matters: the list index is the month number minus 1.
const char *const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};


// A width of 0 leaves the panel free to size itself. The panel always gets a layout, which
// BotaoIcone and the constructor rely on when they add children.
QWidget *Painel(QWidget *pPai, const char *pNome, int pLargura)
{
    auto *w = Nomeado(new QWidget(pPai), pNome);
    if (pLargura > 0)
        w->setFixedWidth(pLargura);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(2, 0, 2, 0);
    return w;
}

TSpeedButton *BotaoIcone(TComponent *pDono, QWidget *pPai, const char *pNome, char32_t pGlifo, const char *pDica)
{
    auto *b = Nomeado(new TSpeedButton(pDono, pPai), pNome);
    // Calls the four-argument overload that styles an existing button, not this function.
    BotaoIcone(b, pGlifo, 17, QString::fromUtf8(pDica));
    pPai->layout()->addWidget(b);
    return b;
}

}  // namespace

TFrm_DashboardFiltros::TFrm_DashboardFiltros(TComponent *AOwner, QWidget *AParent) : TFrame(AOwner, AParent)
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Pnl_Filtros = Painel(this, "Pnl_Filtros", 0);
    l->addWidget(Pnl_Filtros);
    Pnl_Empresa = Painel(Pnl_Filtros, "Pnl_Empresa", 255);
    RzLabel1 = Nomeado(new TLabel(this, Pnl_Empresa), "RzLabel1");
    RzLabel1->setText(QStringLiteral("Empresa"));
    Pnl_Empresa->layout()->addWidget(RzLabel1);
    CmbBox_Empresas = Nomeado(new TComboBox(this, Pnl_Empresa), "CmbBox_Empresas");
    CmbBox_Empresas->setFixedWidth(200);
    Pnl_Empresa->layout()->addWidget(CmbBox_Empresas);
    Pnl_MesAno = Painel(Pnl_Filtros, "Pnl_MesAno", 240);
    CmbBox_Tipo = Nomeado(new TComboBox(this, Pnl_MesAno), "CmbBox_Tipo");
    CmbBox_Meses = Nomeado(new TComboBox(this, Pnl_MesAno), "CmbBox_Meses");
    CmbBox_Anos = Nomeado(new TComboBox(this, Pnl_MesAno), "CmbBox_Anos");
    for (TComboBox *c : {CmbBox_Tipo, CmbBox_Meses, CmbBox_Anos})
        Pnl_MesAno->layout()->addWidget(c);
    Pnl_Data = Painel(Pnl_Filtros, "Pnl_Data", 95);
    MskEd_Data = Nomeado(new QLineEdit(Pnl_Data), "MskEd_Data");
    // The mask keeps the slashes in the text even when no digit is typed, which the check for an
    // empty date has to allow for.
    MskEd_Data->setInputMask(QStringLiteral("99/99/9999;_"));
    Pnl_Data->layout()->addWidget(MskEd_Data);
    Lbl_Calendario = Nomeado(new TLabel(this, Pnl_Data), "Lbl_Calendario");
    Lbl_Calendario->setFont(QFont(TPZ_Fontes::FamiliaIcones()));
    Lbl_Calendario->setText(TPZ_Fontes::TextoGlifo(0xF073));
    Pnl_Data->layout()->addWidget(Lbl_Calendario);
    Pnl_Botoes = Painel(Pnl_Filtros, "Pnl_Botoes", 0);
    for (QWidget *w : {Pnl_Empresa, Pnl_MesAno, Pnl_Data, Pnl_Botoes})
        Pnl_Filtros->layout()->addWidget(w);
    Btn_Recarregar = BotaoIcone(this, Pnl_Botoes, "Btn_Recarregar", 0xF2F9, "Recarregar");
    Btn_Print = BotaoIcone(this, Pnl_Botoes, "Btn_Print", 0xF02F, "Imprimir");
    Btn_Info = BotaoIcone(this, Pnl_Botoes, "Btn_Info", 0xF059, "Ajuda");
    Btn_Recarregar->OnClick = [this](QObject *) { Btn_RecarregarClick(); };
    // The page as it stands, or one of the fixed chart sets: a menu the keys reach
    // too (Space opens it, arrows and Enter choose).
    Mnu_Print = new QMenu(Btn_Print);
    Mnu_Print->setObjectName(QStringLiteral("Mnu_Print"));
    const std::pair<const char *, std::function<void()>> kImpressoes[] = {
        {"Dashboard completo", [this] { Btn_PrintClick(); }},
        {"Gráficos de Vendas", [this] { Btn_PrintGraficosClick(TDashboardConjunto::Vendas); }},
        {"Gráficos de Clientes", [this] { Btn_PrintGraficosClick(TDashboardConjunto::Clientes); }},
    };
    for (const auto &[lTexto, lAcao] : kImpressoes) {
        // Each handler keeps its own copy of the action, because kImpressoes is a local array that
        // is gone when the constructor returns.
        QAction *a = Mnu_Print->addAction(QString::fromUtf8(lTexto));
        connect(a, &QAction::triggered, this, [lAcao = lAcao] { DispararEvento(lAcao); });
    }
    Btn_Print->setMenu(Mnu_Print);
    // A click opens the menu at once, so this button has no OnClick of its own.
    Btn_Print->setPopupMode(QToolButton::InstantPopup);
    Btn_Print->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;}"));
    Btn_Info->OnClick = [this](QObject *) { Btn_InfoClick(); };
    connect(CmbBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
}

void TFrm_DashboardFiltros::Inicializar(TfOtr_DashboardFMX *pForm)
{
    // Hiding the date panel is what selects month and year mode, since ModoData reads the panel's
    // state.
    Pnl_Data->hide();
    OnGetTipo = nullptr;
    FMemoria.Limpar();
    FListaEmpresasID.clear();
    CarregarEmpresas();
    const int lAno = QDate::currentDate().year();
    CmbBox_Anos->clear();
    // Five years, newest first: 2024 would give 2024 down to 2020. Index 0 is therefore the
    // current year, as Padroes expects.
    for (int a = lAno; a > lAno - 5; --a)
        CmbBox_Anos->addItem(QString::number(a));
    CmbBox_Meses->clear();
    for (const char *m : kMeses)
        CmbBox_Meses->addItem(QString::fromUtf8(m));
    CmbBox_Tipo->clear();
    // The order must match TDashboardPeriodoTipo, because the index is compared with and cast to
    // that type.
    CmbBox_Tipo->addItems({QStringLiteral("Mensal"), QStringLiteral("Anual")});
    Padroes();
    // A null form keeps the one set earlier.
    if (pForm)
        FForm = pForm;
}

// Goes back to the current month, year and date in monthly mode; the chosen company is left alone.
void TFrm_DashboardFiltros::Padroes()
{
    CmbBox_Anos->setCurrentIndex(0);
    CmbBox_Meses->setCurrentIndex(QDate::currentDate().month() - 1);
    CmbBox_Tipo->setCurrentIndex(0);
    MskEd_Data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Called directly because setCurrentIndex sends no signal when the index was already 0, and
    // the month list could keep the wrong enabled state.
    CmbBox_TipoChange();
}

void TFrm_DashboardFiltros::Destruir()
{
    FListaEmpresasID.clear();
    FMemoria.Limpar();
}

void TFrm_DashboardFiltros::CarregarEmpresas()
{
    CmbBox_Empresas->clear();
    FListaEmpresasID.clear();
    for (const TDashboardEmpresa &e : TDashboardFiltrosDados::CarregarEmpresas()) {
        CmbBox_Empresas->addItem(e.Fantasia);
        // Filled in step with the list, so that position i in both is the same company.
        FListaEmpresasID.push_back(e.ID);
    }
    CmbBox_Empresas->addItem(QStringLiteral("Todas"));
    // \"Todas\" is the starting choice and stays so when the default company is 0 or not in the
    // list.
    CmbBox_Empresas->setCurrentIndex(CmbBox_Empresas->count() - 1);
    CmbBox_Empresas->setEnabled(TDashboardFiltrosDados::MultiEmpresa());
    const qint32 lPadrao = TDashboardFiltrosDados::EmpresaPadrao();
    for (size_t i = 0; lPadrao != 0 && i < FListaEmpresasID.size(); ++i)
        if (FListaEmpresasID[i] == lPadrao)
            CmbBox_Empresas->setCurrentIndex(int(i));
}

// Switches between a single day and month with year. The panel widths nearly balance out: 405 + 95
// = 500 for a day, 255 + 240 = 495 otherwise.
void TFrm_DashboardFiltros::setFiltro(bool pDia)
{
    Pnl_Empresa->setFixedWidth(pDia ? 405 : 255);
    CmbBox_Empresas->setFixedWidth(pDia ? 350 : 200);
    CmbBox_Meses->setVisible(!pDia);
    CmbBox_Anos->setVisible(!pDia);
    Pnl_MesAno->setVisible(!pDia);
    MskEd_Data->setVisible(pDia);
    Pnl_Data->setVisible(pDia);
}

bool TFrm_DashboardFiltros::ModoData() const
{
    // isHidden reports only whether the panel itself was hidden; isVisible would also be false
    // while the whole frame is not on screen.
    return !Pnl_Data->isHidden();
}

void TFrm_DashboardFiltros::CmbBox_TipoChange()
{
    CmbBox_Meses->setEnabled(CmbBox_Tipo->currentIndex() == 0);
}

QString TFrm_DashboardFiltros::Periodo() const
{
    if (ModoData())
        return MskEd_Data->text();
    if (CmbBox_Tipo->currentIndex() == TDshbdPrdTp_Anual)
        return CmbBox_Anos->currentText();
    // The month is written from 1 with two digits: May is index 4 and gives 05/2024. The filter
    // memory stores the index itself instead, so the two texts are not interchangeable.
    return QStringLiteral("%1/%2").arg(CmbBox_Meses->currentIndex() + 1, 2, 10, QLatin1Char('0')).arg(CmbBox_Anos->currentText());
}

qint32 TFrm_DashboardFiltros::Empresa() const
{
    const int i = CmbBox_Empresas->currentIndex();
    // \"Todas\" lies one past the last ID, so it returns 0, as does an empty selection. With three
    // companies, index 3 gives 0.
    return i < 0 || i >= int(FListaEmpresasID.size()) ? 0 : FListaEmpresasID[size_t(i)];
}

void TFrm_DashboardFiltros::Recarregar(TDashboardFiltro pTipo)
{
    FTipo = pTipo;
    RecarregarDashboard(false);
}

void TFrm_DashboardFiltros::RecarregarDashboard(bool pForce)
{
    // Checked before anything is loaded, since the callback is needed at the end to know where to
    // record the filter.
    if (!OnGetTipo)
        throw TExceptionErroInterno(QStringLiteral("A função precisa ser implementada!"));
    if (ModoData()) {
        TPZ_Interface::ExitDateValid(MskEd_Data);
        // An empty masked field still returns its two slashes, so they are removed before the
        // test.
        if (QString(MskEd_Data->text()).remove(QLatin1Char('/')).trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("É necessário preencher a data!"));
    }
    // qMax turns the index -1 of an empty selection into 0. If Reload throws, the filter is not
    // recorded.
    if (FForm)
        FForm->Reload(TDashboardPeriodoTipo(qMax(0, CmbBox_Tipo->currentIndex())), Periodo(), Empresa(), pForce);
    FTipo = OnGetTipo();
    SaveFiltroCache(FTipo);
}

void TFrm_DashboardFiltros::SaveFiltroCache(TDashboardFiltro pTipo)
{
    try {
        if (!FMemoria.Procurar(pTipo))
            Padroes();
        TRecordFiltros f;
        f.Tipo = pTipo;
        if (ModoData())
            f.FMesAno = MskEd_Data->text();
        else if (CmbBox_Tipo->currentIndex() == TDshbdPrdTp_Anual)
            f.FMesAno = CmbBox_Anos->currentText();
        else
            f.FMesAno = QStringLiteral("%1/%2").arg(CmbBox_Meses->currentIndex(), 2, 10, QLatin1Char('0')).arg(CmbBox_Anos->currentText());
        f.FEmpresa = Empresa();
        f.FPeriodoTipo = TDashboardPeriodoTipo(qMax(0, CmbBox_Tipo->currentIndex()));
        FMemoria.Gravar(f);
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao salvar informações do filtro!"));
    }
}

// Expects the bar to be in the mode in which the record was saved, because a date and a month text
// are read differently. Without a record the controls stay as they are.
void TFrm_DashboardFiltros::CheckFiltroCache(TDashboardFiltro pTipo)
{
    const TRecordFiltros *f = FMemoria.Procurar(pTipo);
    if (!f)
        return;
    try {
        if (ModoData()) {
            MskEd_Data->setText(f->FMesAno);
        } else {
            // The stored number is already the list index, so nothing is subtracted. An annual
            // record has no month, and the month list is left alone.
            if (f->FPeriodoTipo == TDshbdPrdTp_Mensal)
                CmbBox_Meses->setCurrentIndex(f->FMesAno.left(2).toInt());
            // The last four characters are the year in both forms, 04/2024 and 2024. A year no
            // longer in the list leaves the current choice.
            const int a = CmbBox_Anos->findText(f->FMesAno.right(4));
            if (a >= 0)
                CmbBox_Anos->setCurrentIndex(a);
        }
        // Starts from \"Todas\", which remains selected for company 0 or for an ID that is not in
        // the list.
        int lEmpresa = CmbBox_Empresas->count() - 1;
        for (size_t i = 0; f->FEmpresa != 0 && i < FListaEmpresasID.size(); ++i)
            if (FListaEmpresasID[i] == f->FEmpresa)
                lEmpresa = int(i);
        CmbBox_Empresas->setCurrentIndex(lEmpresa);
        CmbBox_Tipo->setCurrentIndex(int(f->FPeriodoTipo));
        CmbBox_TipoChange();
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao consultar cache dos filtros!"));
    }
}

void TFrm_DashboardFiltros::Btn_RecarregarClick()
{
    // The button asks for a forced reload, while Recarregar passes false.
    RecarregarDashboard(true);
}

// Runs pImpressao with the company name, or with an empty name for \"Todas\". Without the sales
// permission or a form it returns silently; during a load it throws, so that no half-filled
// dashboard is printed.
void TFrm_DashboardFiltros::Imprimir(const std::function<void(const QString &pEmpresa)> &pImpressao)
{
    if (!TDashboardFiltrosDados::PermissaoVendas() || !FForm)
        return;
    if (FForm->DashController()->isLoading())
        throw TExceptionValidacao(QStringLiteral("Aguarde o termino do carregamento para imprimir o dashboard!"));
    // Relies on CarregarEmpresas putting \"Todas\" last.
    const QString lEmpresa = CmbBox_Empresas->currentIndex() == CmbBox_Empresas->count() - 1
                                 ? QString()
                                 : CmbBox_Empresas->currentText();
    // Painting of this frame is off during printing and has to come back on both paths; the catch
    // restores it and passes the exception on unchanged.
    setUpdatesEnabled(false);
    try {
        pImpressao(lEmpresa);
    } catch (...) {
        setUpdatesEnabled(true);
        throw;
    }
    setUpdatesEnabled(true);
}

void TFrm_DashboardFiltros::Btn_PrintClick()
{
    // FForm needs no check here, because Imprimir calls the function only when it is set.
    Imprimir([this](const QString &pEmpresa) { FForm->Print(pEmpresa); });
}

void TFrm_DashboardFiltros::Btn_PrintGraficosClick(TDashboardConjunto pConjunto)
{
    Imprimir([this, pConjunto](const QString &pEmpresa) { FForm->PrintGraficos(pConjunto, pEmpresa); });
}

void TFrm_DashboardFiltros::Btn_InfoClick()
{
    if (FForm)
        FForm->InfoAjuda();
}
