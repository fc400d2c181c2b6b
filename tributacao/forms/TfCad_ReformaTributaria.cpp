/*
 * Builds a window of three read-only grids, one per page, and a button that runs the tax data
 * update. The constructor opens the lists, hands the descriptor tables to the screen builder and
 * then attaches the event handlers. The classification grid shows the entity's own rows, while the
 * other two show searches whose scrolling loads the current row into a separate entity.
 * AbrirListas is the common reload: it runs on construction, on each show and after an update. An
 * entity in edit or insert state is not reloaded, and it keeps the window from closing.
 */
#include "tributacao/forms/TfCad_ReformaTributaria.h"

#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsTransaction.h"
#include "TAbsMemDataSet.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "if_Progress.h"
#include "tributacao/TOtr_AtualizacaoReformaTributaria.h"
#include "enums/TProgressOperacao.h"

namespace {

constexpr TColunaTela kColunasClassTrib[] = {
    {.Campo = "CST", .Titulo = "CST", .Largura = 50},
    {.Campo = "CST_DESCRICAO", .Titulo = "CST Descrição", .Largura = 200},
    {.Campo = "CST_DESCRICAO_SIMPLES", .Titulo = "CST Descrição Simples", .Largura = 150},
    {.Campo = "CCLASSTRIB", .Titulo = "cClassTrib", .Largura = 80},
    {.Campo = "LKP_DESC_ClassTrib", .Titulo = "cClassTrib Descrição", .Largura = 250},
    {.Campo = "LKP_DESC_Redacao", .Titulo = "Redação", .Largura = 250},
    {.Campo = "IBS_RED_N_ALIQUOTA", .Titulo = "IBS Red. N. Alíquota", .Largura = 130},
    {.Campo = "CBS_RED_N_ALIQUOTA", .Titulo = "CBS Red. N. Alíquota", .Largura = 130},
    {.Campo = "IBS_DIF_N_ALIQUOTA", .Titulo = "IBS Dif. Alíquota", .Largura = 130},
    {.Campo = "CBS_DIF_N_ALIQUOTA", .Titulo = "CBS Dif. Alíquota", .Largura = 130},
    {.Campo = "LC214", .Titulo = "LC 214/25", .Largura = 90},
    {.Campo = "TIPO_ALIQUOTA", .Titulo = "Tipo Alíquota", .Largura = 150},
    {.Campo = "DATA_INI", .Titulo = "Data Início", .Largura = 80},
    {.Campo = "DATA_FIM", .Titulo = "Data Final", .Largura = 80},
};

// Adjacent string literals are joined by the compiler, so the argument must be a quoted literal:
// "AC" gives the field IBS_UF_ALIQUOTA_AC and the title "IBS Aliq. AC". A state added to the table
// below needs a field of that exact form.
#define ZELNAR_IBS_UF(uf) {.Campo = "IBS_UF_ALIQUOTA_" uf, .Titulo = "IBS Aliq. " uf, .Largura = 80}
constexpr TColunaTela kColunasAliquota[] = {
    {.Campo = "DATA_INI", .Titulo = "Dt. Início", .Largura = 80},
    {.Campo = "DATA_FIM", .Titulo = "Dt. Fim", .Largura = 80},
    {.Campo = "CBS_ALIQUOTA", .Titulo = "CBS Aliq.", .Largura = 80},
    {.Campo = "IBS_UF_ALIQUOTA_PADRAO", .Titulo = "IBS  Aliq. UF Padrão", .Largura = 140},
    {.Campo = "IBS_MUN_ALIQUOTA_PADRAO", .Titulo = "IBS  Aliq. Mun. Padrão", .Largura = 150},
    ZELNAR_IBS_UF("AC"), ZELNAR_IBS_UF("AL"), ZELNAR_IBS_UF("AP"), ZELNAR_IBS_UF("AM"), ZELNAR_IBS_UF("BA"),
    ZELNAR_IBS_UF("CE"), ZELNAR_IBS_UF("DF"), ZELNAR_IBS_UF("ES"), ZELNAR_IBS_UF("GO"), ZELNAR_IBS_UF("MA"),
    ZELNAR_IBS_UF("MT"), ZELNAR_IBS_UF("MS"), ZELNAR_IBS_UF("MG"), ZELNAR_IBS_UF("PA"), ZELNAR_IBS_UF("PB"),
    ZELNAR_IBS_UF("PR"), ZELNAR_IBS_UF("PE"), ZELNAR_IBS_UF("PI"), ZELNAR_IBS_UF("RJ"), ZELNAR_IBS_UF("RN"),
    ZELNAR_IBS_UF("RS"), ZELNAR_IBS_UF("RO"), ZELNAR_IBS_UF("RR"), ZELNAR_IBS_UF("SC"), ZELNAR_IBS_UF("SP"),
    ZELNAR_IBS_UF("SE"), ZELNAR_IBS_UF("TO"),
};
#undef ZELNAR_IBS_UF

constexpr TColunaTela kColunasIBSMun[] = {
    {.Campo = "CODIGO_MUNICIPIO", .Titulo = "Cód. Cidade", .Largura = 90},
    {.Campo = "LKP_MUNICIPIO", .Titulo = "Cidade", .Largura = 220},
    {.Campo = "IBS_MUN_ALIQUOTA", .Titulo = "Alíquota IBS", .Largura = 90},
    {.Campo = "DATA_INI", .Titulo = "Data Início", .Largura = 80},
    {.Campo = "DATA_FIM", .Titulo = "Data Fim", .Largura = 80},
};

// The entries are tied together by name. Pagina repeats the Nome of a page entry, Fonte repeats a
// name the constructor registers with FConstrutor->Fonte, and the constructor finds Btn_Atualizar
// by its Nome, so a rename has to be made in both places.
constexpr TControleTela kControles[] = {
    {.Nome = "Btn_Atualizar", .Caption = "Atualizar Dados", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F5},
    {.Nome = "TabSht_cClassTrib", .Caption = "cClassTrib", .Tipo = TTipoControle::Pagina,
     .Tecla = Qt::AltModifier | Qt::Key_1, .SomenteLeitura = true},
    {.Nome = "DBGr_cClassTrib", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "cClassTrib",
     .Pagina = "TabSht_cClassTrib", .Colunas = kColunasClassTrib, .SomenteLeitura = true},
    {.Nome = "TabSht_Aliquotas", .Caption = "Alíquotas", .Tipo = TTipoControle::Pagina,
     .Tecla = Qt::AltModifier | Qt::Key_2, .SomenteLeitura = true},
    {.Nome = "Grid_Aliquota", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Aliquota", .Pagina = "TabSht_Aliquotas",
     .Colunas = kColunasAliquota, .SomenteLeitura = true},
    {.Nome = "TabSht_IBS_Municipal", .Caption = "IBS Municipal", .Tipo = TTipoControle::Pagina,
     .Tecla = Qt::AltModifier | Qt::Key_3, .SomenteLeitura = true},
    {.Nome = "grd_IBsMunDBTableView1", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "IBSMun",
     .Pagina = "TabSht_IBS_Municipal", .Colunas = kColunasIBSMun, .SomenteLeitura = true},
};

// Insert counts as editing too. The callers use it before replacing an entity's content and before
// letting the window close.
bool EmEdicao(TBaseSistema *e)
{
    const TDataSetState s = e->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

}  // namespace

TfCad_ReformaTributaria::TfCad_ReformaTributaria(TComponent *AOwner)
    : TForm(AOwner),
      FCad_cClassTrib(TBase::Create<TCad_RTC_cClassTrib>(this)),
      FCns_cClassTrib(TBase::Create<TCns_RTC_cClassTrib>(this)),
      FCad_Aliquota(TBase::Create<TCad_RTC_Aliquota>(this)),
      FCns_Aliquota(TBase::Create<TCns_RTC_Aliquota>(this)),
      FCad_IBS_Mun(TBase::Create<TCad_RTC_IBSMunicipal>(this)),
      FCns_IBS_Mun(TBase::Create<TCns_RTC_IBSMunicipal>(this))
{
    SetName(QStringLiteral("fCad_ReformaTributaria"));
    SetCaption(QStringLiteral("Reforma Tributária"));
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    Pn_Comandos = new TPanel(this);
    Pn_Comandos->SetName(QStringLiteral("Pn_Comandos"));
    Pn_Comandos->SetBevelOuter(bvNone);
    auto *lBotoes = new QHBoxLayout(Pn_Comandos);
    lBotoes->setContentsMargins(0, 0, 0, 0);
    lBotoes->addStretch(1);
    PgCtrl_Impostos = new TPageControl(this);
    PgCtrl_Impostos->SetName(QStringLiteral("PgCtrl_Impostos"));
    lLayout->addWidget(Pn_Comandos);
    lLayout->addWidget(PgCtrl_Impostos, 1);

    // The lists are open when the grids bind, so the columns find their fields.
    AbrirListas();
    FConstrutor = new TConstrutorTela(this, kControles);
    // The button layout holds only the stretch at this point, so count() - 1 is 0, the index of
    // the stretch itself.
    FConstrutor->Conteiner(QStringLiteral("Pn_Comandos"), Pn_Comandos, lBotoes, lBotoes->count() - 1,
                           TPapelConteiner::Comandos, true);
    FConstrutor->Paginas(PgCtrl_Impostos, TPapelConteiner::Consulta);
    // This grid is bound to the entity, not to FCns_cClassTrib; the next two are bound to the data
    // sources of their searches.
    FConstrutor->Fonte(QStringLiteral("cClassTrib"), FCad_cClassTrib);
    FConstrutor->Fonte(QStringLiteral("Aliquota"), FCns_Aliquota->DataSource());
    FConstrutor->Fonte(QStringLiteral("IBSMun"), FCns_IBS_Mun->DataSource());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // qobject_cast gives null for a missing control or one of another class, and the click is then
    // left unattached.
    if (auto *b = qobject_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Atualizar"))))
        b->OnClick = [this](QObject *) { Btn_AtualizarClick(); };

    // Moving in a list brings its row into the entity, as the edit panels would show it.
    FCns_Aliquota->DtSet()->AfterScroll = [this](TDataSet *d) {
        // An empty list has no ID to load, and an entity being edited must not be overwritten by a
        // move in the grid. The handler is attached after the constructor's own AbrirListas, so
        // that first opening does not pass through it.
        if (!EmEdicao(FCad_Aliquota) && !d->IsEmpty())
            FCad_Aliquota->LoadFromDB({Variant(d->FieldByName(QStringLiteral("ID"))->AsInteger())});
    };
    FCns_IBS_Mun->DtSet()->AfterScroll = [this](TDataSet *d) {
        if (!EmEdicao(FCad_IBS_Mun) && !d->IsEmpty())
            FCad_IBS_Mun->LoadFromDB({Variant(d->FieldByName(QStringLiteral("ID"))->AsInteger())});
    };
    OnShow = [this](QObject *) {
        // A window shown again starts on the first page with its lists reopened, whatever page was
        // left.
        PgCtrl_Impostos->setCurrentIndex(0);
        AbrirListas();
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        // One entity in edit is enough to refuse: with FCad_Aliquota in dsEdit and the others
        // browsing, CanClose becomes false.
        CanClose = !EmEdicao(FCad_cClassTrib) && !EmEdicao(FCad_Aliquota) && !EmEdicao(FCad_IBS_Mun);
    };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The builder gets the key first, for the shortcuts declared in kControles. Key is zeroed
        // when it took the key, and the general key handling below is skipped, so one press does
        // not act twice.
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    resize(900, 520);
}

TfCad_ReformaTributaria::~TfCad_ReformaTributaria()
{
    // This body runs before the base class destructors, so the builder goes while the child
    // widgets of the form still exist.
    delete FConstrutor;
}

void TfCad_ReformaTributaria::AbrirListas()
{
    // The classification list is the entity itself, with every row.
    if (!EmEdicao(FCad_cClassTrib))
        FCad_cClassTrib->LoadFromDB({});
    // Both searches are closed and opened again without a test, since the edit state belongs to
    // the entities and not to them. Once the constructor is done, a reopening that scrolls also
    // reaches the AfterScroll handlers above.
    FCns_Aliquota->Fechar();
    FCns_Aliquota->Abrir();
    FCns_IBS_Mun->Fechar();
    FCns_IBS_Mun->Abrir();
}

void TfCad_ReformaTributaria::Btn_AtualizarClick()
{
    auto *lProgresso = new Tf_Progress(this);
    // Runs on every way out, an exception from executar included, so the progress window never
    // stays behind and the lists show whatever the update left. The updater is declared later and
    // is therefore destroyed before this runs.
    auto lReabrir = qScopeGuard([&] {
        lProgresso->Hide();
        lProgresso->Close();
        delete lProgresso;
        AbrirListas();
    });
    lProgresso->SetButtonCancelar(false);
    lProgresso->Show();
    // Progress is reported once, at 50 of 100; the bar tells that work is under way, not how far
    // it has got.
    lProgresso->Progress(this, QStringLiteral("Atualizando dados da Reforma Tributária"), 50, 100, ProgressOp_Atualizar);
    // Created without an owner, so the unique_ptr alone frees it. It works on the same database as
    // the classification entity's transaction.
    std::unique_ptr<TOtr_AtualizacaoReformaTributaria> lAtualizacao(
        TBase::Create<TOtr_AtualizacaoReformaTributaria>(nullptr, FCad_cClassTrib->Transaction()->AbsDataBase()));
    lAtualizacao->executar();
    // Hidden before the message, which would otherwise appear together with the progress window;
    // the guard's second Hide changes nothing.
    lProgresso->Hide();
    // A log with any visible text replaces the success message, and one made only of blanks counts
    // as empty. An exception from executar skips both messages.
    if (!lAtualizacao->log().trimmed().isEmpty())
        TPZ_Mensagem::Aviso(lAtualizacao->log());
    else
        TPZ_Mensagem::Aviso(QStringLiteral("Atualização Realizada com sucesso!"));
}
