#include "relatorio/forms/ifRel_FiltroDinamico.h"

#include <QApplication>
#include <QVBoxLayout>

#include "DateUtils.h"
#include "RzDiversos.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TMultiSelect.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"

namespace {

const char *const kContate = ". Contate a Zelnar Sistemas.";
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

bool DataVazia(const QString &pTexto)
{
    return TPZ_String::GetNumber(pTexto).isEmpty();
}

// The filter of the row Sender sits in, and its ControlA as the kind a handler needs.
template <class T>
T *ControleA(const TfRel_FiltroDinamico *pTela, QObject *Sender, TFiltro *&pFiltro, const char *pErro)
{
    pFiltro = pTela->BuscarFiltro(dynamic_cast<TComponent *>(Sender))->FFiltro;
    auto *c = dynamic_cast<T *>(pFiltro->ControlA);
    if (!c)
        ErroInterno(QString::fromUtf8(pErro));
    return c;
}

const char *const kLookupA = "Componente inválido para campo de Lookup (ControlA)";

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
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(ScrollBox);
    auto *lConteudo = new QWidget;
    lConteudo->setObjectName(QStringLiteral("ScrollBoxConteudo"));
    ScrollBox->setWidget(lConteudo);
    ScrollBox->setWidgetResizable(false);
    FExecutar = [](qint32 pId, const QStringList &pNomes, const std::vector<Variant> &pValores, const QString &pCaption) {
        TRel_VisualizadorDinamico::SetReportForm(pId, pNomes, pValores, pCaption);
    };
}

TConfig *TfRel_FiltroDinamico::Config() const
{
    auto *c = dynamic_cast<TConfig *>(FindComponent(QStringLiteral("ConfigRelatorioDinamico")));
    if (!c)
        throw TExceptionErroInterno(
            QStringLiteral("Relatório Dinamico: TConfig não instanciada. Contate a Zelnar Sistemas."));
    return c;
}

TComponent *TfRel_FiltroDinamico::CriarControle(TTipoControleFiltro pTipo, const QString &pNome, int pLargura,
                                                TFiltroHolder *pHolder, const QString &pTexto)
{
    QWidget *lPai = ScrollBox->widget();
    QWidget *w = nullptr;
    TComponent *c = nullptr;
    int lAltura = 21;
    switch (pTipo) {
    case TTipoControleFiltro::Rotulo: {
        auto *l = new TLabel(this, lPai);
        // Through the control's own settings: the theming re-applies them.
        l->SetAlignment(taLeftJustify);
        l->SetLayout(tlCenter);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->SetCaption(pTexto);
        w = l;
        c = l;
        break;
    }
    case TTipoControleFiltro::Edit:
    case TTipoControleFiltro::Numero: {
        auto *e = new TEdit(this, lPai);
        e->SetCharCase(ecUpperCase);
        if (pTipo == TTipoControleFiltro::Numero)
            TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
        w = e;
        c = e;
        break;
    }
    case TTipoControleFiltro::Data: {
        auto *e = new TRzMaskEdit(this, lPai);
        e->SetEditMask(QStringLiteral("99/99/9999;1; "));
        e->setMaxLength(10);
        e->OnExit = [](QObject *s) { TPZ_Interface::ExitDateValid(s); };
        w = e;
        c = e;
        break;
    }
    case TTipoControleFiltro::Combo: {
        auto *b = new TComboBox(this, lPai);
        b->SetStyle(csDropDownList);
        w = b;
        c = b;
        FLinhaComCombo = true;
        break;
    }
    case TTipoControleFiltro::BotaoEdit: {
        auto *e = new TRzButtonEdit(this, lPai);
        TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
        w = e;
        c = e;
        break;
    }
    case TTipoControleFiltro::Lista: {
        auto *m = new TMultiSelect(this, lPai);
        m->SetButtonAlign(TMultiSelect::alEsquerda);
        m->SetEditWidth(50);
        m->SetEditVisible(true);
        m->SetEditTabStop(true);
        m->SetButtonTabStop(false);
        m->SetTabPrimario(TMultiSelect::tbEdit);
        m->SetInsereValorRepetido(false);
        lAltura = qMax(21, m->sizeHint().height());
        w = m;
        c = m;
        break;
    }
    case TTipoControleFiltro::Ano: {
        auto *s = new TRzSpinEdit(this, lPai);
        s->Min = 1;
        s->Max = 3000;
        w = s;
        c = s;
        break;
    }
    }
    c->SetName(pNome);
    w->setObjectName(pNome);
    // A given width is a minimum: a longer caption widens its control, never clips.
    const int lLargura = qMax(pLargura, pTipo == TTipoControleFiltro::Rotulo ? w->sizeHint().width() : 0);
    w->setGeometry(FEsquerda, FTopo, lLargura, lAltura);
    w->show();
    FEsquerda += lLargura + 5;
    pHolder->FComponents.append(c);
    return c;
}

void TfRel_FiltroDinamico::Opcoes(TComboBox *c, const QList<TOpcaoFiltro> &pOpcoes)
{
    for (const TOpcaoFiltro &o : pOpcoes)
        c->addItem(o.Texto, o.Valor);
    c->SetItemIndex(c->count() > 0 ? 0 : -1);
}

void TfRel_FiltroDinamico::MontarLinha(TFiltro *f, TFiltroHolder *h)
{
    const QString n = QString::number(f->ID);
    CriarControle(TTipoControleFiltro::Rotulo, QStringLiteral("Lbl_Descricao") + n, 130, h,
                  TOtr_RelatorioDinamicoUtils::FormatarDescricao(f->Descricao));
    const auto lSimNao = [&](int pLargura) {
        auto *c = static_cast<TComboBox *>(CriarControle(TTipoControleFiltro::Combo, QStringLiteral("CmbBox_SimNao") + n,
                                                         pLargura, h));
        Opcoes(c, {{QStringLiteral("Sim"), QStringLiteral("S")}, {QStringLiteral("Não"), QStringLiteral("N")}});
        return c;
    };
    const auto lPeriodo = [&] {
        f->ControlA = CriarControle(TTipoControleFiltro::Data, QStringLiteral("MskEd_DataIni") + n, 82, h);
        CriarControle(TTipoControleFiltro::Rotulo, QStringLiteral("Lbl_a") + n, 0, h, QStringLiteral("a"));
        f->ControlB = CriarControle(TTipoControleFiltro::Data, QStringLiteral("MskEd_DataFim") + n, 82, h);
    };
    if (!f->FiltroManual) {
        f->ControlA = lSimNao(70);
        return;
    }
    switch (f->TipoDado) {
    case RelDinTpDt_Integer: f->ControlA = CriarControle(TTipoControleFiltro::Numero, QStringLiteral("Ed_") + n, 70, h); break;
    case RelDinTpDt_String: f->ControlA = CriarControle(TTipoControleFiltro::Edit, QStringLiteral("Ed_") + n, 448, h); break;
    case RelDinTpDt_DataPeriodo: lPeriodo(); break;
    case RelDinTpDt_Enumerado:
    case RelDinTpDt_EnumeradoSemTodos: {
        auto *c = static_cast<TComboBox *>(CriarControle(TTipoControleFiltro::Combo, QStringLiteral("CmbBox_") + n, 448, h));
        Opcoes(c, TOtr_RelatorioDinamicoUtils::Opcoes(f->TipoEnumerado));
        f->ControlA = c;
        break;
    }
    case RelDinTpDt_Lookup: {
        auto *e = static_cast<TRzButtonEdit *>(CriarControle(TTipoControleFiltro::BotaoEdit, QStringLiteral("BtnEd_") + n, 70, h));
        e->OnExit = [this](QObject *s) { LookupExit(s); };
        e->OnButtonClick = [this](QObject *s) { LookupConsultar(s); };
        e->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers) {
            if (k == Qt::Key_F5)
                LookupConsultar(s);
        };
        auto *l = static_cast<TLabel *>(CriarControle(TTipoControleFiltro::Rotulo, QStringLiteral("Lkp_") + n, 375, h));
        l->SetTag(12);
        f->ControlA = e;
        f->ControlB = l;
        // A company is chosen only where the installation has several.
        if (f->TipoLookup == RelDinTpLkp_Empresa) {
            e->setEnabled(GSysCfg()->Geral()->MultiEmpresa);
            if (GSysCfg()->Geral()->CfgDefault()->EmpresaId != 0) {
                e->SetText(QString::number(GSysCfg()->Geral()->CfgDefault()->EmpresaId));
                LookupExit(e);
            }
        }
        break;
    }
    case RelDinTpDt_Data: f->ControlA = CriarControle(TTipoControleFiltro::Data, QStringLiteral("MskEd_Data") + n, 82, h); break;
    case RelDinTpDt_LookupLista: {
        auto *m = static_cast<TMultiSelect *>(CriarControle(TTipoControleFiltro::Lista, QStringLiteral("Multi_") + n, 448, h));
        m->edtOnKeyPress = [](QObject *s, QChar &k) { TPZ_Interface::KeyPressNumeric(s, k); };
        m->edtOnKeyDown = [this, m](QObject *, int &k, Qt::KeyboardModifiers) { LookupListaKeyDown(m, k); };
        m->OnClickButton = [this, m](QObject *) { LookupListaConsultar(m); };
        m->OnClickLinkButton = [this](QObject *s) { LookupListaLinkClick(s); };
        f->ControlA = m;
        break;
    }
    case RelDinTpDt_SimNao: f->ControlA = lSimNao(70); break;
    case RelDinTpDt_DataPeriodoComposto: {
        auto *c = static_cast<TComboBox *>(CriarControle(TTipoControleFiltro::Combo, QStringLiteral("CmbBox_Data") + n, 130, h));
        Opcoes(c, TOtr_RelatorioDinamicoUtils::Opcoes(f->TipoEnumerado));
        f->ControlC = c;
        lPeriodo();
        break;
    }
    case RelDinTpDt_DataMesAno: {
        auto *c = static_cast<TComboBox *>(CriarControle(TTipoControleFiltro::Combo, QStringLiteral("CmbBox_Data") + n, 130, h));
        for (const char *m : kMeses)
            c->addItem(QString::fromUtf8(m));
        c->SetItemIndex(0);
        CriarControle(TTipoControleFiltro::Rotulo, QStringLiteral("LblAno_") + n, 0, h, QStringLiteral("Ano"));
        auto *s = static_cast<TRzSpinEdit *>(CriarControle(TTipoControleFiltro::Ano, QStringLiteral("SpinEd_") + n, 70, h));
        s->SetValue(DateTimeToQDate(TBaseDadosPadrao::BD()->GetDateTime()).year());
        f->ControlA = c;
        f->ControlB = s;
        break;
    }
    default: ErroInterno(QStringLiteral("Tipo de dado não implementado"));
    }
}

void TfRel_FiltroDinamico::ValoresIniciais(TFiltro *f)
{
    const TValorInicialContexto lContexto = Contexto();
    const QString v1 = TPZ_Validacao::ConverteValorInicial(f->ValorInicial, lContexto);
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
        auto *e = dynamic_cast<TRzMaskEdit *>(c);
        e->setText(v);
        lTentar([&] {
            try {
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
            lTentar([&] { LookupExit(f->ControlA->ComponentObject()); });
        }
        break;
    case RelDinTpDt_LookupLista:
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

void TfRel_FiltroDinamico::MontarFiltros()
{
    FTopo = 10;
    for (TFiltro *f : Config()->FFiltros) {
        auto *h = new TFiltroHolder(this);
        h->FFiltro = f;
        FEsquerda = 10;
        FLinhaComCombo = false;
        MontarLinha(f, h);
        ValoresIniciais(f);
        FTopo += 28 + (FLinhaComCombo ? 2 : 0);
    }
    // The button sits 28 below the last row's top (38 without rows).
    const int lUltimoTopo = Config()->FFiltros.isEmpty() ? 10 : FTopo - 28 - (FLinhaComCombo ? 2 : 0);
    Btn_Gerar = new TButton(this, ScrollBox->widget());
    Btn_Gerar->SetName(QStringLiteral("Btn_Gerar"));
    Btn_Gerar->setObjectName(QStringLiteral("Btn_Gerar"));
    Btn_Gerar->SetCaption(QStringLiteral("Gerar"));
    Btn_Gerar->setGeometry(10, lUltimoTopo + 28, qMax(90, Btn_Gerar->sizeHint().width()), 24);
    Btn_Gerar->OnClick = [this](QObject *) { GerarClick(); };
    Btn_Gerar->show();
    QRect lTudo;
    for (QWidget *w : ScrollBox->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        lTudo |= w->geometry();
    ScrollBox->widget()->resize(lTudo.right() + 20, lTudo.bottom() + 20);
}

TFiltroHolder *TfRel_FiltroDinamico::BuscarFiltro(TComponent *pControle) const
{
    for (TFiltroHolder *h : ComponentsOf<TFiltroHolder>())
        if (h->FComponents.contains(pControle))
            return h;
    throw TExceptionErroInterno(QStringLiteral("Filtro não encontrado para este campo. Contate a Zelnar Sistemas."));
}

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
        l->SetCaption(v.VarType() == varDate ? DateToStr(v.AsDateTime()) : v.AsString());
        return;
    }
    // A key that describes nothing is no key.
    l->SetCaption(QString());
    e->SetText(QString());
}

void TfRel_FiltroDinamico::LookupConsultar(QObject *Sender)
{
    TFiltro *f = nullptr;
    auto *e = ControleA<TRzButtonEdit>(this, Sender, f, kLookupA);
    const QString lChave =
        TOtr_RelatorioDinamicoUtils::Consultar(TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef(), f);
    if (lChave.trimmed().isEmpty() || lChave == QLatin1String("0"))
        return;
    e->SetText(lChave);
    LookupExit(e);
    focusNextChild();
}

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
    if (lTexto.isEmpty()) {
        focusNextChild();
        return;
    }
    const Variant v = TOtr_RelatorioDinamicoUtils::DescricaoDaChave(lLookup, lTexto);
    if (TOtr_RelatorioDinamicoUtils::DescricaoValida(v) && v.VarType() != varDate)
        m->Add(v.AsString(), Variant(lTexto));
    m->SetEditText(QString());
}

void TfRel_FiltroDinamico::LookupListaConsultar(QObject *Sender)
{
    TFiltro *f = nullptr;
    auto *m = ControleA<TMultiSelect>(this, Sender, f, kLookupA);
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

bool TfRel_FiltroDinamico::Vazio(const TComponent *pControle)
{
    if (!pControle)
        return false;
    if (auto *m = dynamic_cast<const TMultiSelect *>(pControle))
        return m->Count() == 0;
    if (auto *e = dynamic_cast<const TRzMaskEdit *>(pControle); e && !e->EditMask().isEmpty() &&
                                                                 e->EditMask().startsWith(QLatin1String("99/99")))
        return DataVazia(e->text());
    if (dynamic_cast<const QLineEdit *>(pControle))
        return TextoDe(pControle).trimmed().isEmpty();
    return false;
}

TLeituraFiltro TfRel_FiltroDinamico::Ler(const TFiltro *f) const
{
    TLeituraFiltro l;
    l.VazioA = Vazio(f->ControlA);
    l.VazioB = Vazio(f->ControlB);
    const auto lValorCombo = [](const TComponent *c) {
        auto *b = dynamic_cast<const QComboBox *>(c);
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
        l.ValorA = Variant(lChaves.join(QLatin1Char(',')));
        break;
    }
    case RelDinTpDt_DataMesAno:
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
        p->ParametroValor = lValores.at(size_t(i));
    }
    FExecutar(c->FSysRelatorio.FK_RELATORIO_ITEM, lNomes, lValores,
              TOtr_RelatorioDinamicoUtils::FormatarDescricao(c->FSysRelatorio.DESCRICAO));
}
