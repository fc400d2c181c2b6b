/*
 * Builds a report's filter screen from the filters in its TConfig and runs the report with the
 * values the user enters. MontarFiltros describes each filter as rows of controls, lets a
 * TConstrutorTela build them, ties the controls back to the filter and puts in the initial values.
 * FLinhas and FDaLinha grow in step, and the TFiltroHolder components map a control back to its
 * filter, which the lookup handlers rely on. The button's click reads the filters through Ler,
 * turns them into parameter names and values and hands these to FExecutar. The TConfig must be
 * findable from the screen before MontarFiltros runs.
 */
#include "relatorio/forms/ifRel_FiltroDinamico.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QVBoxLayout>

#include "DateUtils.h"
#include "ListasComuns.h"
#include "RzDiversos.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TMultiSelect.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPesquisasNomeadas.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TStringFiltro.h"

namespace {

const char *const kContate = ". Contate a Zelnar Sistemas.";
// Stored as UTF-8 because of the cedilla in "Março", so readers must convert with fromUtf8; a
// Latin-1 conversion would garble that month.
const char *const kMeses[] = {"Janeiro", "Fevereiro", "Março", "Abril",    "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

[[noreturn]] void ErroInterno(const QString &pTexto)
{
    throw TExceptionErroInterno(pTexto + QLatin1String(kContate));
}

QString TextoDe(const TComponent *c)
{
    if (auto *e = dynamic_cast<const QLineEdit *>(c))
        return e->text();
    return QString();
}

// Judges a date by its digits alone, so a masked edit showing nothing but slashes counts as empty
// although its text is not an empty string.
bool DataVazia(const QString &pTexto)
{
    return TPZ_String::GetNumber(pTexto).isEmpty();
}

// The filter of the row Sender sits in, and its ControlA as the kind a handler needs.
template <class T>
T *ControleA(const TfRel_FiltroDinamico *pTela, QObject *Sender, TFiltro *&pFiltro, const char *pErro)
{
    // BuscarFiltro throws when no holder lists the sender, so pFiltro is valid from here on. The
    // cast below then guards against a handler wired to a filter whose ControlA is of another
    // kind.
    pFiltro = pTela->BuscarFiltro(dynamic_cast<TComponent *>(Sender))->FFiltro;
    auto *c = dynamic_cast<T *>(pFiltro->ControlA);
    if (!c)
        ErroInterno(QString::fromUtf8(pErro));
    return c;
}

const char *const kLookupA = "Componente inválido para campo de Lookup (ControlA)";

// Gathers what TPZ_Validacao needs to convert a filter's initial value: default company and
// client, current user and today's date. Without a signed-in user, UsuarioId and Funcionario keep
// the defaults of the structure.
TValorInicialContexto Contexto()
{
    TValorInicialContexto c;
    c.EmpresaId = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
    c.ClienteId = GSysCfg()->Geral()->CfgDefault()->ClienteId;
    if (DadosGerais && DadosGerais->UsuarioAtual()) {
        c.UsuarioId = DadosGerais->UsuarioAtual()->ID;
        c.Funcionario = DadosGerais->UsuarioAtual()->Funcionario;
    }
    c.Hoje = Date();
    return c;
}

}  // namespace

// Sets up just the frame and an empty scroll box. The filter rows have to wait for MontarFiltros,
// because they come from the TConfig that Config() looks up among the components.
TfRel_FiltroDinamico::TfRel_FiltroDinamico(TComponent *AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("fRel_FiltroDinamico"));
    SetBorderStyle(bsNone);
    SetPosition(poDesigned);
    SetKeyPreview(true);
    OnKeyDown = [](QObject *s, int &k, Qt::KeyboardModifiers m) { TPZ_Interface::KeyDown(s, k, m, true); };
    ScrollBox = new TScrollBox(this, this);
    ScrollBox->SetName(QStringLiteral("ScrollBox"));
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->SetBevelInner(bvRaised);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->SetParentColor(true);
    ScrollBox->setWidgetResizable(true);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(ScrollBox);
    // GerarClick reaches the report viewer through this member instead of calling it directly, so
    // replacing the function changes where a run goes without touching the click handler.
    FExecutar = [](qint32 pId, const QStringList &pNomes, const std::vector<Variant> &pValores, const QString &pCaption) {
        TRel_VisualizadorDinamico::SetReportForm(pId, pNomes, pValores, pCaption);
    };
}

TfRel_FiltroDinamico::~TfRel_FiltroDinamico()
{
    // A date edit checks itself as it loses the focus: it loses it now, while the screen is whole.
    if (QWidget *w = focusWidget())
        DispararEvento([w] { w->clearFocus(); });
}

// Finds the configuration by its component name, not through a pointer kept by the screen. A
// missing component, or one of another type under that name, raises an internal error, so callers
// need no null check.
TConfig *TfRel_FiltroDinamico::Config() const
{
    auto *c = dynamic_cast<TConfig *>(FindComponent(QStringLiteral("ConfigRelatorioDinamico")));
    if (!c)
        throw TExceptionErroInterno(
            QStringLiteral("Relatório Dinamico: TConfig não instanciada. Contate a Zelnar Sistemas."));
    return c;
}

namespace {

TItensTela ItensSimNao(TBaseSistema *)
{
    return ItensDaLista(kSimNao);
}

// Pairs each month's number as text with its name, counting from 1: the third entry is "3" with
// "Março". Ler relies on this order, since it derives the month from the position in the combo
// plus one.
TItensTela ItensMeses(TBaseSistema *)
{
    TItensTela l;
    for (int i = 0; i < 12; ++i)
        l.append({QString::number(i + 1), QString::fromUtf8(kMeses[i])});
    return l;
}

// The lookup a key filter's button and F5 open: the type's report search, its key as text.
QString PesquisaDoTipo(TRelDinamicoTipoLkp pTipo)
{
    // The name carries the lookup type, so filters of the same type share one catalogue entry,
    // declared the first time it is needed. The lambda captures the type alone and thus depends on
    // no particular screen, which may be gone when the entry is used again.
    const QString lNome = QStringLiteral("RelatorioDinamico.") + NomeTipoLookup(pTipo);
    if (!TPesquisasNomeadas::Catalogo().Contem(lNome))
        TPesquisasNomeadas::Catalogo().Declarar(lNome, [pTipo] {
            const QString k =
                TOtr_RelatorioDinamicoUtils::Consultar(TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef(), pTipo);
            // A blank key or "0" means that nothing was chosen; it becomes an empty Variant so
            // that the caller does not take it for a real key.
            return k.trimmed().isEmpty() || k == QLatin1String("0") ? Variant() : Variant(k);
        });
    return lNome;
}

// Another widget beside pVizinho, in the line of the layout that holds it.
void AoLado(QWidget *pVizinho, QWidget *pNovo)
{
    // Searches the parent's layout and its nested layouts, depth first, because the neighbour's
    // parent widget knows its top layout but not the inner line that holds the neighbour. The new
    // widget goes right after it. With no parent, no layout or no match in a box layout, nothing
    // is inserted.
    const std::function<bool(QLayout *)> lProcurar = [&](QLayout *l) {
        for (int i = 0; l && i < l->count(); ++i) {
            QLayoutItem *it = l->itemAt(i);
            if (it->widget() == pVizinho) {
                if (auto *b = qobject_cast<QBoxLayout *>(l)) {
                    b->insertWidget(i + 1, pNovo);
                    return true;
                }
            }
            if (it->layout() && lProcurar(it->layout()))
                return true;
        }
        return false;
    };
    lProcurar(pVizinho->parentWidget() ? pVizinho->parentWidget()->layout() : nullptr);
}

}  // namespace

// TControleTela holds plain char pointers, so the UTF-8 bytes need an owner that outlives the
// rows. FTextos is that owner; a stored array must not be changed afterwards, or the pointer
// handed out here could dangle.
const char *TfRel_FiltroDinamico::Guardar(const QString &pTexto)
{
    FTextos.push_back(pTexto.toUtf8());
    return FTextos.back().constData();
}

void TfRel_FiltroDinamico::Linha(TFiltroHolder *h, TTipoControle pTipo, const QString &pNome, const QString &pCaption,
                                 int pTamanho, bool pMesmaLinha)
{
    TControleTela c;
    c.Nome = Guardar(pNome);
    c.Caption = Guardar(pCaption);
    c.Tipo = pTipo;
    c.Tamanho = pTamanho;
    c.MesmaLinha = pMesmaLinha;
    // The order is the row's index, taken before the push. If the first filter is an integer, its
    // caption gets 0 and its edit 1, and the next filter's caption gets 2.
    c.Ordem = int(FLinhas.size());
    if (pTipo == TTipoControle::Edit)
        c.Caixa = ecUpperCase;
    // Reads the lookup type through the holder, so FFiltro must be set before the filter is
    // described.
    if (pTipo == TTipoControle::BotaoEdit)
        c.Pesquisa = Guardar(PesquisaDoTipo(h->FFiltro->TipoLookup));
    FLinhas.push_back(c);
    // Keep this push paired with the one above: MontarFiltros uses the same index in both lists to
    // find the holder a built control belongs to.
    FDaLinha.push_back(h);
}

// First half of a filter's construction: it adds descriptions to FLinhas and creates no widget.
// Completar later finds the controls by the same names, a prefix plus the filter's ID, such as
// "Ed_7" for an integer filter with ID 7. A changed prefix must be changed in both methods, and
// IDs must be unique within a report.
void TfRel_FiltroDinamico::Descrever(TFiltro *f, TFiltroHolder *h)
{
    const QString n = QString::number(f->ID);
    // The caption opens the row; the filter's controls stand beside it.
    Linha(h, TTipoControle::Rotulo, QStringLiteral("Lbl_Descricao") + n,
          TOtr_RelatorioDinamicoUtils::FormatarDescricao(f->Descricao), 0, false);
    const auto lAoLado = [&](TTipoControle t, const QString &pNome, int pTamanho = 0, const QString &pCaption = {}) {
        Linha(h, t, pNome, pCaption, pTamanho, true);
    };
    const auto lPeriodo = [&] {
        lAoLado(TTipoControle::Data, QStringLiteral("MskEd_DataIni") + n);
        lAoLado(TTipoControle::Rotulo, QStringLiteral("Lbl_a") + n, 0, QStringLiteral("a"));
        lAoLado(TTipoControle::Data, QStringLiteral("MskEd_DataFim") + n);
    };
    // A filter that is not manual is shown as a yes/no combo whatever its TipoDado says.
    // Completar, ValoresIniciais and Ler make the same test before their own switch and must stay
    // in agreement with this one.
    if (!f->FiltroManual) {
        lAoLado(TTipoControle::Combo, QStringLiteral("CmbBox_SimNao") + n, 4);
        // Itens is set on the row just added, so this line has to follow its lAoLado call
        // directly; another row in between would receive the list instead.
        FLinhas.back().Itens = &ItensSimNao;
        return;
    }
    switch (f->TipoDado) {
    case RelDinTpDt_Integer: lAoLado(TTipoControle::Numero, QStringLiteral("Ed_") + n, 10); break;
    case RelDinTpDt_String: lAoLado(TTipoControle::Edit, QStringLiteral("Ed_") + n); break;
    case RelDinTpDt_DataPeriodo: lPeriodo(); break;
    case RelDinTpDt_Enumerado:
    case RelDinTpDt_EnumeradoSemTodos: lAoLado(TTipoControle::Combo, QStringLiteral("CmbBox_") + n, 40); break;
    case RelDinTpDt_Lookup:
        lAoLado(TTipoControle::BotaoEdit, QStringLiteral("BtnEd_") + n, 10);
        lAoLado(TTipoControle::Rotulo, QStringLiteral("Lkp_") + n);
        break;
    case RelDinTpDt_Data: lAoLado(TTipoControle::Data, QStringLiteral("MskEd_Data") + n); break;
    case RelDinTpDt_LookupLista: break;  // the list is no kind of the description: made beside the caption
    case RelDinTpDt_SimNao:
        lAoLado(TTipoControle::Combo, QStringLiteral("CmbBox_SimNao") + n, 4);
        FLinhas.back().Itens = &ItensSimNao;
        break;
    case RelDinTpDt_DataPeriodoComposto:
        lAoLado(TTipoControle::Combo, QStringLiteral("CmbBox_Data") + n, 12);
        lPeriodo();
        break;
    case RelDinTpDt_DataMesAno:
        lAoLado(TTipoControle::Combo, QStringLiteral("CmbBox_Data") + n, 10);
        FLinhas.back().Itens = &ItensMeses;
        lAoLado(TTipoControle::Rotulo, QStringLiteral("LblAno_") + n, 0, QStringLiteral("Ano"));
        break;
    // An unknown data type stops the construction here, before any control is built.
    default: ErroInterno(QStringLiteral("Tipo de dado não implementado"));
    }
}

TComponent *TfRel_FiltroDinamico::Componente(const QString &pNome) const
{
    return dynamic_cast<TComponent *>(FConstrutor->Controle(pNome));
}

// Second half of a filter's construction, run once the builder has made the widgets: it fills
// ControlA, ControlB and ControlC, which the reading and the handlers use, adds the options and
// events, and creates the controls that the row description cannot express.
void TfRel_FiltroDinamico::Completar(TFiltro *f, TFiltroHolder *h)
{
    const QString n = QString::number(f->ID);
    const auto c = [&](const QString &pNome) { return Componente(pNome); };
    const auto lOpcoes = [](TComponent *pCombo, const QList<TOpcaoFiltro> &pOpcoes) {
        auto *b = dynamic_cast<QComboBox *>(pCombo);
        for (const TOpcaoFiltro &o : pOpcoes)
            b->addItem(o.Texto, o.Valor);
        // Starts on the first option; an empty option list leaves the combo without a selection.
        b->setCurrentIndex(b->count() > 0 ? 0 : -1);
    };
    const auto lPeriodo = [&] {
        f->ControlA = c(QStringLiteral("MskEd_DataIni") + n);
        f->ControlB = c(QStringLiteral("MskEd_DataFim") + n);
    };
    QWidget *lDescricao = FConstrutor->Controle(QStringLiteral("Lbl_Descricao") + n);
    lDescricao->setMinimumWidth(130);
    if (!f->FiltroManual) {
        f->ControlA = c(QStringLiteral("CmbBox_SimNao") + n);
        dynamic_cast<QComboBox *>(f->ControlA)->setCurrentIndex(0);
    } else {
        switch (f->TipoDado) {
        case RelDinTpDt_Integer: f->ControlA = c(QStringLiteral("Ed_") + n); break;
        case RelDinTpDt_String:
            f->ControlA = c(QStringLiteral("Ed_") + n);
            dynamic_cast<QWidget *>(f->ControlA)->setMinimumWidth(448);
            break;
        case RelDinTpDt_DataPeriodo: lPeriodo(); break;
        case RelDinTpDt_Enumerado:
        case RelDinTpDt_EnumeradoSemTodos:
            f->ControlA = c(QStringLiteral("CmbBox_") + n);
            lOpcoes(f->ControlA, TOtr_RelatorioDinamicoUtils::Opcoes(f->TipoEnumerado));
            dynamic_cast<QWidget *>(f->ControlA)->setMinimumWidth(448);
            break;
        case RelDinTpDt_Lookup: {
            auto *e = dynamic_cast<TRzButtonEdit *>(c(QStringLiteral("BtnEd_") + n));
            TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
            // Leaving the edit looks the typed key up and shows its description in the label that
            // becomes ControlB below.
            e->OnExit = [this](QObject *s) { LookupExit(s); };
            auto *l = dynamic_cast<TLabel *>(c(QStringLiteral("Lkp_") + n));
            l->setMinimumWidth(375);
            l->SetTag(12);
            f->ControlA = e;
            f->ControlB = l;
            // A company is chosen only where the installation has several.
            if (f->TipoLookup == RelDinTpLkp_Empresa) {
                e->setEnabled(GSysCfg()->Geral()->MultiEmpresa);
                if (GSysCfg()->Geral()->CfgDefault()->EmpresaId != 0) {
                    e->SetText(QString::number(GSysCfg()->Geral()->CfgDefault()->EmpresaId));
                    // Setting the text from code does not leave the field, so the description is
                    // fetched by hand. This works only after ControlA and ControlB are assigned
                    // and the edit is listed in its holder, since LookupExit uses all three.
                    LookupExit(e);
                }
            }
            break;
        }
        case RelDinTpDt_Data: f->ControlA = c(QStringLiteral("MskEd_Data") + n); break;
        case RelDinTpDt_LookupLista: {
            auto *m = new TMultiSelect(this);
            m->SetName(QStringLiteral("Multi_") + n);
            m->setObjectName(QStringLiteral("Multi_") + n);
            m->SetButtonAlign(TMultiSelect::alEsquerda);
            m->SetEditWidth(50);
            m->SetEditVisible(true);
            m->SetEditTabStop(true);
            m->SetButtonTabStop(false);
            m->SetTabPrimario(TMultiSelect::tbEdit);
            m->SetInsereValorRepetido(false);
            m->setMinimumWidth(448);
            m->edtOnKeyPress = [](QObject *s, QChar &k) { TPZ_Interface::KeyPressNumeric(s, k); };
            // The handlers get m itself, not the object that raised the event, because m is what
            // the holder lists and what BuscarFiltro can find.
            m->edtOnKeyDown = [this, m](QObject *, int &k, Qt::KeyboardModifiers) { LookupListaKeyDown(m, k); };
            m->OnClickButton = [this, m](QObject *) { LookupListaConsultar(m); };
            m->OnClickLinkButton = [this](QObject *s) { LookupListaLinkClick(s); };
            AoLado(lDescricao, m);
            // This widget does not come from the builder, so the loop in MontarFiltros cannot
            // register it. Without this line its handlers would fail in BuscarFiltro.
            h->FComponents.append(m);
            f->ControlA = m;
            break;
        }
        case RelDinTpDt_SimNao:
            f->ControlA = c(QStringLiteral("CmbBox_SimNao") + n);
            dynamic_cast<QComboBox *>(f->ControlA)->setCurrentIndex(0);
            break;
        case RelDinTpDt_DataPeriodoComposto:
            // The combo takes ControlC so that ControlA and ControlB stay the start and end dates,
            // as in a plain period. ValoresIniciais and Ler can then treat both kinds in the same
            // branch.
            f->ControlC = c(QStringLiteral("CmbBox_Data") + n);
            lOpcoes(f->ControlC, TOtr_RelatorioDinamicoUtils::Opcoes(f->TipoEnumerado));
            lPeriodo();
            break;
        case RelDinTpDt_DataMesAno: {
            // The year is a spin edit, no kind of the description: made beside its caption.
            f->ControlA = c(QStringLiteral("CmbBox_Data") + n);
            dynamic_cast<QComboBox *>(f->ControlA)->setCurrentIndex(0);
            auto *s = new TRzSpinEdit(this);
            s->SetName(QStringLiteral("SpinEd_") + n);
            s->setObjectName(QStringLiteral("SpinEd_") + n);
            s->Min = 1;
            s->Max = 3000;
            s->setMinimumWidth(70);
            // The year from the database layer's GetDateTime is just a starting value;
            // ValoresIniciais runs afterwards and replaces it when the filter has a second initial
            // value.
            s->SetValue(DateTimeToQDate(TBaseDadosPadrao::BD()->GetDateTime()).year());
            AoLado(FConstrutor->Controle(QStringLiteral("LblAno_") + n), s);
            h->FComponents.append(s);
            f->ControlB = s;
            break;
        }
        default: break;
        }
    }
}

// Works in a fixed order: describe all filters, add the button, build, register the controls with
// their holders, then complete and fill each filter. Completing a lookup may already call
// LookupExit, which searches the holders, so registration has to come before it.
void TfRel_FiltroDinamico::MontarFiltros()
{
    auto *lConteudo = new QWidget;
    lConteudo->setObjectName(QStringLiteral("ScrollBoxConteudo"));
    auto *lLayout = new QVBoxLayout(lConteudo);
    lLayout->setContentsMargins(10, 10, 10, 10);
    lLayout->setSpacing(7);
    ScrollBox->setWidget(lConteudo);
    const QList<TFiltro *> lFiltros = Config()->FFiltros;
    QHash<TFiltro *, TFiltroHolder *> lHolders;
    for (TFiltro *f : lFiltros) {
        auto *h = new TFiltroHolder(this);
        h->FFiltro = f;
        lHolders.insert(f, h);
        Descrever(f, h);
    }
    // "Gerar" sits a row below the last filter (where a second row would be without any).
    if (lFiltros.isEmpty())
        lLayout->addSpacing(28);
    TControleTela g;
    g.Nome = "Btn_Gerar";
    g.Caption = "Gerar";
    g.Tipo = TTipoControle::Botao;
    g.Ordem = int(FLinhas.size());
    FLinhas.push_back(g);
    // The button belongs to no filter. The null entry keeps both lists the same length, and the
    // registration loop skips it.
    FDaLinha.push_back(nullptr);
    // The builder receives a span, which does not own the rows. Add further rows before this
    // point: a later push could reallocate FLinhas and leave the span pointing at freed memory.
    FConstrutor = std::make_unique<TConstrutorTela>(this, std::span<const TControleTela>(FLinhas));
    FConstrutor->Conteiner(QStringLiteral("Filtros"), lConteudo, lLayout, -1, TPapelConteiner::Consulta, true);
    FConstrutor->Montar();
    lLayout->addStretch(1);
    for (size_t i = 0; i < FLinhas.size(); ++i) {
        if (!FDaLinha[i])
            continue;
        TComponent *c = Componente(QString::fromUtf8(FLinhas[i].Nome));
        FDaLinha[i]->FComponents.append(c);
        // Captions level with the controls beside them, through the label's own settings the theme re-applies.
        if (auto *l = dynamic_cast<TLabel *>(c)) {
            l->SetLayout(tlCenter);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    for (TFiltro *f : lFiltros) {
        Completar(f, lHolders.value(f));
        ValoresIniciais(f);
    }
    Btn_Gerar = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Gerar")));
    Btn_Gerar->setMinimumSize(90, 24);
    Btn_Gerar->OnClick = [this](QObject *) { GerarClick(); };
}

void TfRel_FiltroDinamico::ValoresIniciais(TFiltro *f)
{
    const TValorInicialContexto lContexto = Contexto();
    const QString v1 = TPZ_Validacao::ConverteValorInicial(f->ValorInicial, lContexto);
    // For a month and year filter the second value is the plain year, parsed as a number further
    // down, so it skips the conversion applied to the other initial values.
    const QString v2 = f->TipoDado == RelDinTpDt_DataMesAno ? f->ValorInicial2
                                                             : TPZ_Validacao::ConverteValorInicial(f->ValorInicial2, lContexto);
    // An initial value that does not fit is dropped with a notice: the screen opens anyway.
    const auto lTentar = [](const std::function<void()> &pAcao) {
        try {
            pAcao();
        } catch (const Exception &E) {
            TPZ_Mensagem::Toast(E.Message());
        }
    };
    const auto lData = [&](TComponent *c, const QString &v) {
        if (v.trimmed().isEmpty() || !c)
            return;
        auto *e = dynamic_cast<QLineEdit *>(c);
        e->setText(v);
        lTentar([&] {
            try {
                // The text is set from code, so the check normally made on leaving the field is
                // called explicitly. If it throws, the edit is cleared first, so the rejected date
                // does not stay behind, and the error goes on to lTentar, which shows it.
                TPZ_Interface::ExitDateValid(e);
            } catch (...) {
                e->clear();
                throw;
            }
        });
    };
    const auto lIndice = [&](TComponent *c, const QString &v) {
        if (v.trimmed().isEmpty())
            return;
        lTentar([&] {
            // The initial value is a position in the list counted from zero, not the option's
            // stored value: "0" selects the first entry. Text that is not a number raises an
            // error, which lTentar turns into a notice.
            const int i = StrToInt(v.trimmed());
            dynamic_cast<TComboBox *>(c)->SetItemIndex(i);
        });
    };
    if (!f->FiltroManual) {
        lIndice(f->ControlA, v1);
        return;
    }
    switch (f->TipoDado) {
    case RelDinTpDt_Integer:
    case RelDinTpDt_String: dynamic_cast<QLineEdit *>(f->ControlA)->setText(v1); break;
    case RelDinTpDt_Data: lData(f->ControlA, v1); break;
    case RelDinTpDt_DataPeriodo:
    case RelDinTpDt_DataPeriodoComposto:
        lData(f->ControlA, v1);
        lData(f->ControlB, v2);
        break;
    case RelDinTpDt_Enumerado:
    case RelDinTpDt_EnumeradoSemTodos:
    case RelDinTpDt_SimNao: lIndice(f->ControlA, v1); break;
    case RelDinTpDt_Lookup:
        if (!v1.isEmpty()) {
            dynamic_cast<QLineEdit *>(f->ControlA)->setText(v1);
            // Runs the same check as leaving the field: a known key gets its description, and an
            // unknown one is wiped from the edit again.
            lTentar([&] { LookupExit(f->ControlA->ComponentObject()); });
        }
        break;
    case RelDinTpDt_LookupLista:
        // Replays each key as if the user had typed it and pressed Return, so initial keys pass
        // the same lookup as typed ones. "3, 7" enters "3" and then "7"; empty parts are skipped,
        // and a failing key gives a notice without stopping the rest.
        for (const QString &i : v1.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            auto *m = dynamic_cast<TMultiSelect *>(f->ControlA);
            m->SetEditText(i.trimmed());
            int k = Qt::Key_Return;
            lTentar([&] { LookupListaKeyDown(m, k); });
        }
        break;
    case RelDinTpDt_DataMesAno:
        lIndice(f->ControlA, v1);
        if (!v2.trimmed().isEmpty())
            lTentar([&] { dynamic_cast<TRzSpinEdit *>(f->ControlB)->SetValue(StrToInt(v2.trimmed())); });
        break;
    default: break;
    }
}

// Searches the holders among the screen's components for the one listing this control. A control
// created outside the builder must therefore be appended to its holder's FComponents, or its
// events end in this error.
TFiltroHolder *TfRel_FiltroDinamico::BuscarFiltro(TComponent *pControle) const
{
    for (TFiltroHolder *h : ComponentsOf<TFiltroHolder>())
        if (h->FComponents.contains(pControle))
            return h;
    throw TExceptionErroInterno(QStringLiteral("Filtro não encontrado para este campo. Contate a Zelnar Sistemas."));
}

// Returns the definition for the filter's lookup type and raises an internal error when there is
// none. pNome serves only to name the field in that message.
const TTipoLookupRecord TfRel_FiltroDinamico::Lookup(const TFiltro *f, const QString &pNome) const
{
    const TFieldLookupDef &d = TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef();
    const auto i = d.constFind(f->TipoLookup);
    if (i == d.constEnd())
        ErroInterno(QStringLiteral("Lookup não implementado para o campo ") + pNome);
    return i.value();
}

void TfRel_FiltroDinamico::LookupExit(QObject *Sender)
{
    TFiltro *f = nullptr;
    auto *e = ControleA<TRzButtonEdit>(this, Sender, f, kLookupA);
    auto *l = dynamic_cast<TLabel *>(f->ControlB);
    if (!l)
        ErroInterno(QStringLiteral("Componente inválido para campo de Lookup (ControlB)"));
    const Variant v = TOtr_RelatorioDinamicoUtils::DescricaoDaChave(Lookup(f, f->Descricao), e->Text());
    if (TOtr_RelatorioDinamicoUtils::DescricaoValida(v)) {
        // A description may be a date, which is formatted as one; other values are shown as text.
        l->SetCaption(v.VarType() == varDate ? DateToStr(v.AsDateTime()) : v.AsString());
        return;
    }
    // A key that describes nothing is no key.
    l->SetCaption(QString());
    e->SetText(QString());
}

// Return looks the typed key up and adds it to the list with its description, while F5 opens the
// search, which comes back here with Return. Other keys are ignored.
void TfRel_FiltroDinamico::LookupListaKeyDown(QObject *Sender, int &Key)
{
    if (Key == Qt::Key_F5) {
        LookupListaConsultar(Sender);
        return;
    }
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    TFiltro *f = nullptr;
    auto *m = ControleA<TMultiSelect>(this, Sender, f, "Componente inválido para campo de LookupLista");
    const TTipoLookupRecord lLookup = Lookup(f, NomeTipoLookup(f->TipoLookup));
    const QString lTexto = m->EditText().trimmed();
    // Return on an empty edit moves on to the next control, so the user can leave the list with
    // the keyboard.
    if (lTexto.isEmpty()) {
        focusNextChild();
        return;
    }
    const Variant v = TOtr_RelatorioDinamicoUtils::DescricaoDaChave(lLookup, lTexto);
    // A key without a valid description, or one described by a date, is not added. The edit is
    // cleared either way, ready for the next key.
    if (TOtr_RelatorioDinamicoUtils::DescricaoValida(v) && v.VarType() != varDate)
        m->Add(v.AsString(), Variant(lTexto));
    m->SetEditText(QString());
}

void TfRel_FiltroDinamico::LookupListaConsultar(QObject *Sender)
{
    TFiltro *f = nullptr;
    auto *m = ControleA<TMultiSelect>(this, Sender, f, kLookupA);
    // The chosen key is put in the edit and then handled as a typed one, so search and typing
    // share one path for validation and adding. A blank result simply moves the focus on.
    m->SetEditText(TOtr_RelatorioDinamicoUtils::Consultar(TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef(), f));
    int k = Qt::Key_Return;
    LookupListaKeyDown(m, k);
}

void TfRel_FiltroDinamico::LookupListaLinkClick(QObject *Sender)
{
    TMultiSelect *m = nullptr;
    int lIndice = -1;
    for (QObject *o = Sender; o && !m; o = o->parent()) {
        if (auto *x = qobject_cast<TMultiSelect *>(o))
            m = x;
        else if (lIndice < 0)
            if (auto *p = qobject_cast<TMultiSelect *>(o->parent()); p && p->TabOrder(o) >= 0)
                lIndice = p->TabOrder(o);
    }
    TFiltroHolder *h = m ? BuscarFiltro(m) : nullptr;
    if (!h || !dynamic_cast<TMultiSelect *>(h->FFiltro->ControlA))
        ErroInterno(QStringLiteral("Componente inválido para OnClickLink"));
    // The registries of these links come with their screens; until then nothing opens.
    Q_UNUSED(lIndice);
}

// Control kinds not tested here, such as combos and labels, and a missing control all count as not
// empty. For instance, a lookup's label in ControlB does not make VazioB true. The masked date
// test must precede the general line edit test, because the mask's separators survive trimming.
bool TfRel_FiltroDinamico::Vazio(const TComponent *pControle)
{
    if (!pControle)
        return false;
    if (auto *m = dynamic_cast<const TMultiSelect *>(pControle))
        return m->Count() == 0;
    // A date edit at its bare mask holds only the separators.
    if (auto *e = dynamic_cast<const QLineEdit *>(pControle); e && e->inputMask().startsWith(QLatin1String("00/00")))
        return DataVazia(e->text());
    if (dynamic_cast<const QLineEdit *>(pControle))
        return TextoDe(pControle).trimmed().isEmpty();
    return false;
}

// Takes a snapshot of one filter for MontarParametros without judging it: emptiness and the "all"
// choice are passed on as flags beside the values.
TLeituraFiltro TfRel_FiltroDinamico::Ler(const TFiltro *f) const
{
    TLeituraFiltro l;
    l.VazioA = Vazio(f->ControlA);
    l.VazioB = Vazio(f->ControlB);
    const auto lValorCombo = [](const TComponent *c) {
        auto *b = dynamic_cast<const QComboBox *>(c);
        // Reads the data stored with the option, not the text on display; without a selection the
        // result is an empty string.
        return b ? b->currentData().toString() : QString();
    };
    if (!f->FiltroManual) {
        l.ValorA = Variant(lValorCombo(f->ControlA));
        return l;
    }
    switch (f->TipoDado) {
    case RelDinTpDt_Integer:
    case RelDinTpDt_String:
    case RelDinTpDt_Data:
    case RelDinTpDt_Lookup: l.ValorA = Variant(TextoDe(f->ControlA).trimmed()); break;
    case RelDinTpDt_DataPeriodo:
    case RelDinTpDt_DataPeriodoComposto:
        l.ValorA = Variant(TextoDe(f->ControlA).trimmed());
        l.ValorB = Variant(TextoDe(f->ControlB).trimmed());
        l.ValorC = lValorCombo(f->ControlC);
        break;
    case RelDinTpDt_Enumerado:
    case RelDinTpDt_EnumeradoSemTodos: {
        const QString v = lValorCombo(f->ControlA);
        l.ValorA = Variant(v);
        l.TodosA = TOpcaoFiltro{QString(), v}.Todos();
        break;
    }
    case RelDinTpDt_SimNao: l.ValorA = Variant(lValorCombo(f->ControlA)); break;
    case RelDinTpDt_LookupLista: {
        QStringList lChaves;
        for (const Variant &k : dynamic_cast<const TMultiSelect *>(f->ControlA)->RetornarListaKey())
            lChaves << k.AsString();
        // The selected keys travel as one text joined by commas: keys 3 and 7 become "3,7".
        l.ValorA = Variant(lChaves.join(QLatin1Char(',')));
        break;
    }
    case RelDinTpDt_DataMesAno:
        // The position counts from zero and the month from one, so Janeiro at index 0 gives 1 and
        // Dezembro at index 11 gives 12.
        l.ValorA = Variant(dynamic_cast<const QComboBox *>(f->ControlA)->currentIndex() + 1);
        l.ValorB = Variant(TextoDe(f->ControlB).trimmed());
        break;
    default: throw TExceptionErroInterno(QStringLiteral("Tipo de dado não implementado. Contate a Zelnar Sistemas."));
    }
    return l;
}

void TfRel_FiltroDinamico::GerarClick()
{
    TConfig *c = Config();
    TParametroNomes lNomes;
    TParametroValores lValores;
    // MontarParametros gets two callbacks, so it needs no knowledge of the screen: one reads a
    // filter, the other puts the focus on a control, where 0 means ControlA and any other number
    // ControlB.
    TOtr_RelatorioDinamicoUtils::MontarParametros(
        c->FFiltros, [this](const TFiltro *f) { return Ler(f); },
        [](const TFiltro *f, int pControle) {
            if (auto *w = dynamic_cast<QWidget *>((pControle == 0 ? f->ControlA : f->ControlB)->ComponentObject()))
                TPZ_Interface::SetFocus(w);
        },
        lNomes, lValores);
    // The run's parameters, as components of the screen.
    for (int i = 0; i < lNomes.size(); ++i) {
        auto *p = new TParametro(this);
        p->ParametroNome = lNomes.at(i);
        // Names and values are parallel lists, so there must be at least as many values as names;
        // at() checks the index.
        p->ParametroValor = lValores.at(size_t(i));
    }
    FExecutar(c->FSysRelatorio.FK_RELATORIO_ITEM, lNomes, lValores,
              TOtr_RelatorioDinamicoUtils::FormatarDescricao(c->FSysRelatorio.DESCRICAO));
}
