// The builder of a screen description: checks the rows, lays them out place by
// place (pages, boxes, panels), binds them and answers their keys. The controls
// of each kind come from TControlesTela.cpp.
#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "Menus.h"
#include "RzDBCtrls.h"
#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"
#include "TControl.h"
#include "TAbsDtSrc.h"
#include "TDataSource.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"
#include "ui/cadastro/TControlesTela.h"
#include "ui/cadastro/TGradeLista.h"

namespace {

// Top-level pages have no place of their own; this stands for "the page control".
const QString kTopo = QStringLiteral("\x01topo");

// A null pointer becomes an empty string, so a row's optional texts can be compared and looked up
// without a test at each use; a row without a Fonte thus asks Fontes for the empty name.
QString Texto(const char *p)
{
    return p ? QString::fromUtf8(p) : QString();
}

bool TemCampo(TDataSource *pFonte, const QString &pCampo)
{
    TDataSet *d = pFonte ? pFonte->DataSet() : nullptr;
    if (!d)
        return false;
    if (d->FindField(pCampo))
        return true;
    // The definitions are searched ignoring case, so a field that exists only as a definition is
    // accepted and "codigo" finds "CODIGO".
    for (int i = 0; i < d->FieldDefs().Count(); ++i)
        if (d->FieldDefs().Items(i).Name().compare(pCampo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The controls that take the focus, in the order their layouts show them.
void ColetarFocaveis(QLayout *pLayout, QList<QWidget *> &pFocaveis);

// Follows the layouts rather than the order of creation, which lets Montar chain the tab order as
// the screen shows it. A widget that takes the focus and also has a layout is listed before its
// contents.
void ColetarFocaveis(QWidget *w, QList<QWidget *> &pFocaveis)
{
    // A child that is a window has a tab chain of its own and must not be joined to this one.
    if (w->isWindow())
        return;
    // The tab widget goes in first, then its pages in tab order, including those not on show, so
    // the chain holds whichever page is current.
    if (auto *p = qobject_cast<QTabWidget *>(w)) {
        pFocaveis << p;
        for (int i = 0; i < p->count(); ++i)
            ColetarFocaveis(p->widget(i), pFocaveis);
        return;
    }
    if (auto *r = qobject_cast<QScrollArea *>(w)) {
        if (r->widget())
            ColetarFocaveis(r->widget(), pFocaveis);
        return;
    }
    // The policy is a set of bits: Qt::StrongFocus contains Qt::TabFocus and passes,
    // Qt::ClickFocus does not.
    if (w->focusPolicy() & Qt::TabFocus)
        pFocaveis << w;
    if (w->layout())
        ColetarFocaveis(w->layout(), pFocaveis);
}

void ColetarFocaveis(QLayout *pLayout, QList<QWidget *> &pFocaveis)
{
    for (int i = 0; i < pLayout->count(); ++i) {
        QLayoutItem *lItem = pLayout->itemAt(i);
        if (QWidget *w = lItem->widget())
            ColetarFocaveis(w, pFocaveis);
        else if (QLayout *l = lItem->layout())
            ColetarFocaveis(l, pFocaveis);
    }
}

}  // namespace

TItensTela ItensDeTextos(const QStringList &pTextos)
{
    TItensTela r;
    r.reserve(pTextos.size());
    for (const QString &t : pTextos)
        r.append({t, QString()});
    return r;
}

// Gives each text its position, counted from 0, as the first member: "A" and "B" become {"0", "A"}
// and {"1", "B"}. Reordering the list therefore changes the number each text stands for.
TItensTela ItensNumerados(const QStringList &pTextos)
{
    TItensTela r;
    r.reserve(pTextos.size());
    for (qsizetype i = 0; i < pTextos.size(); ++i)
        r.append({QString::number(i), pTextos.at(i)});
    return r;
}

// Holds what the form registers before Montar (places, sources, controls) and what Montar makes
// from it. Feitos and PorNome are filled by Montar, so lookups by name find nothing earlier.
struct TConstrutorTela::TDados {
    // A spot that receives rows, with the state of its filling. Form, Botoes and UltimaLinha are
    // the runs a next row may join; they go back to null when something placed in between breaks
    // the run, and a new one is then started.
    struct TLugar {
        QWidget *Widget = nullptr;
        QBoxLayout *Layout = nullptr;
        int Proxima = 0;
        TPapelConteiner Papel = TPapelConteiner::Edicao;
        bool RotulosAcima = false;
        QFormLayout *Form = nullptr;        // the label-and-control rows being filled
        QHBoxLayout *Botoes = nullptr;      // the button bar being filled
        QHBoxLayout *UltimaLinha = nullptr; // the last row, for rows beside it
        TPageControlBase *Paginas = nullptr;
        QString Pai;
    };
    struct TFonteDados {
        TDataSource *DataSource = nullptr;
        TBaseSistema *Entidade = nullptr;
    };
    // A row, or a control of the form placed like one.
    struct TEntrada {
        const TControleTela *Linha = nullptr;
        QWidget *Existente = nullptr;
        QString Lugar;
        int Ordem = 0;
        // Breaks ties of Ordem: the row's position in the description, or -1 for a control of the
        // form.
        int Indice = 0;
        QString Caption;
    };
    // Linha is null for a page control made on the way, and a lookup's text label shares the row
    // of its key. Code that wants the row's own control therefore compares the widget's name with
    // Linha->Nome.
    struct TFeito {
        const TControleTela *Linha;
        QWidget *Widget;
        QString Lugar;
    };

    TComponent *Dono = nullptr;
    QWidget *DonoWidget = nullptr;
    // A view, not a copy: the rows must outlive the builder, since Feitos keeps pointers into
    // them.
    std::span<const TControleTela> Linhas;
    QHash<QString, TLugar> Lugares;
    QStringList Raizes;  // the form's places, in the order given
    QString Padrao;
    QString Comandos;
    TPageControlBase *PaginasTopo = nullptr;
    TPapelConteiner PapelTopo = TPapelConteiner::Edicao;
    QHash<QString, TFonteDados> Fontes;
    std::vector<TEntrada> Colocados;
    std::vector<TFeito> Feitos;  // in layout order
    QHash<QString, int> PorNome;

    // The order of the tests is the rule: a named place wins, then a page goes to the top page
    // control, a button to the command place if there is one, and the rest to the default place.
    // Problemas reports an empty result.
    QString LugarDe(const TControleTela &c) const
    {
        if (c.Pagina)
            return Texto(c.Pagina);
        if (c.Tipo == TTipoControle::Pagina)
            return kTopo;
        if (c.Tipo == TTipoControle::Botao && !Comandos.isEmpty())
            return Comandos;
        return Padrao;
    }
    const TControleTela *LinhaConteiner(const QString &pNome) const
    {
        for (const TControleTela &c : Linhas)
            if (TipoConteiner(c.Tipo) && Texto(c.Nome) == pNome)
                return &c;
        return nullptr;
    }
    // The row's lookup: its entity's own, else the catalogue's (the key one, or the one by text).
    template <class T>
    const T *ProcurarPesquisa(const TControleTela &c, const T *(TPesquisasNomeadas::*pProcurar)(const QString &) const) const
    {
        // pProcurar picks the kind of lookup, so both kinds share one search order. The entity's
        // own lookup hides a catalogue one of the same name; a source registered without an entity
        // goes straight to the catalogue.
        if (!c.Pesquisa)
            return nullptr;
        const auto f = Fontes.constFind(Texto(c.Fonte));
        if (f != Fontes.constEnd() && f->Entidade)
            if (const T *p = (f->Entidade->Pesquisas().*pProcurar)(Texto(c.Pesquisa)))
                return p;
        return (TPesquisasNomeadas::Catalogo().*pProcurar)(Texto(c.Pesquisa));
    }
    const TPesquisaNomeada *Pesquisa(const TControleTela &c) const
    {
        return ProcurarPesquisa(c, &TPesquisasNomeadas::Procurar);
    }
    const TPesquisaPorTexto *PesquisaPorTexto(const TControleTela &c) const
    {
        return ProcurarPesquisa(c, &TPesquisasNomeadas::ProcurarPorTexto);
    }
    const TTextoPesquisa *TextoPesquisa(const TControleTela &c) const
    {
        if (!c.Pesquisa)
            return nullptr;
        // An entity that holds the name has the last word, even when it has no text for it:
        // falling back to the catalogue could show a text from a different lookup than the one the
        // key uses.
        const auto f = Fontes.constFind(Texto(c.Fonte));
        if (f != Fontes.constEnd() && f->Entidade && f->Entidade->Pesquisas().Contem(Texto(c.Pesquisa)))
            return f->Entidade->Pesquisas().ProcurarTexto(Texto(c.Pesquisa));
        return TPesquisasNomeadas::Catalogo().ProcurarTexto(Texto(c.Pesquisa));
    }

    QStringList Problemas() const;
    void MontarLugar(const QString &pNome);
    void Construir(TLugar &L, const QString &pLugar, const TControleTela &c);
    QString NovoLugar(const TControleTela &c, TLugar &pPai, const QString &pNomePai);
    // pEstica: the share of the place's spare height a whole-width control takes (pages, grids).
    void Colocar(TLugar &L, QWidget *pRotulo, QWidget *pControle, bool pCheia, bool pMesmaLinha, bool pOculto,
                 int pEstica = 0);
    void ColocarBotao(TLugar &L, QWidget *pBotao);
    void Alternar(const QStringList &pGrupos, const QString &pAberto);
    QWidget *Feito(const QString &pNome) const
    {
        const auto i = PorNome.constFind(pNome);
        return i == PorNome.constEnd() ? nullptr : Feitos[*i].Widget;
    }
    // An unbound lookup key's text beside it; a key no row has is cleared.
    void MostrarTexto(const QString &pNome)
    {
        auto *e = qobject_cast<QLineEdit *>(Feito(pNome));
        const TControleTela *c = nullptr;
        for (const TControleTela &l : Linhas)
            if (Texto(l.Nome) == pNome)
                c = &l;
        const TTextoPesquisa *t = c ? TextoPesquisa(*c) : nullptr;
        auto *lTexto = c && c->NomeTexto ? qobject_cast<QLabel *>(Feito(Texto(c->NomeTexto))) : nullptr;
        if (!e || !t || !lTexto)
            return;
        const QString lChave = e->text().trimmed();
        // A blank key skips the lookup and just empties the label. For " 12 " the lookup receives
        // "12"; if no name comes back, both the edit and the label end up empty.
        const QString lNome = lChave.isEmpty() ? QString() : (*t)(Variant(lChave));
        if (lNome.isEmpty() && !lChave.isEmpty())
            e->clear();
        lTexto->setText(lNome);
    }
    bool Sob(const QString &pLugar, const QString &pRaiz) const;
};

// Collects the problems of the whole description instead of stopping at the first, so one error
// shows them together. The building code relies on it: it uses the sources of bound rows without
// testing them again.
QStringList TConstrutorTela::TDados::Problemas() const
{
    QStringList r;
    const auto Linha = [](const TControleTela &c, int i) {
        return *c.Nome ? QStringLiteral("a linha \"%1\"").arg(Texto(c.Nome)) : QStringLiteral("a linha %1").arg(i + 1);
    };
    QHash<QString, int> lNomes;
    for (int i = 0; i < int(Linhas.size()); ++i) {
        const TControleTela &c = Linhas[i];
        const QString lNome = Texto(c.Nome);
        const QString lQuem = Linha(c, i);
        if (lNome.isEmpty())
            r << lQuem + QStringLiteral(" não tem nome");
        // The text label's name counts as well, since it becomes a component of the same owner.
        // FindComponent covers what the owner already has and lNomes the rows read so far, so of
        // two equal names the later row is reported.
        for (const QString &n : {lNome, Texto(c.NomeTexto)}) {
            if (n.isEmpty())
                continue;
            if (lNomes.contains(n) || (Dono && Dono->FindComponent(n)))
                r << lQuem + QStringLiteral(": o nome \"%1\" já é de outro controle da tela").arg(n);
            lNomes.insert(n, i);
        }
        // The place: the form's, or a page or box of the description.
        const QString lLugar = LugarDe(c);
        if (lLugar == kTopo) {
            if (!PaginasTopo)
                r << lQuem + QStringLiteral(": a tela não tem onde pôr uma página");
        } else if (lLugar.isEmpty()) {
            r << lQuem + QStringLiteral(": a tela não diz onde pôr o controle");
        } else if (!Lugares.contains(lLugar) && !LinhaConteiner(lLugar)) {
            r << lQuem + QStringLiteral(": a página \"%1\" não existe").arg(lLugar);
        } else if (TipoConteiner(c.Tipo)) {
            // A place inside itself would never be built.
            QString lAcima = lLugar;
            // Climbs from the row's place towards the form. The bound on lVoltas ends a climb
            // caught in a loop that does not pass through this row: if A sits in B, while B and C
            // sit in each other, the climb from A never meets A.
            for (int lVoltas = 0; !lAcima.isEmpty() && lVoltas <= int(Linhas.size()); ++lVoltas) {
                if (lAcima == lNome) {
                    r << lQuem + QStringLiteral(": a página \"%1\" está dentro de si mesma").arg(lNome);
                    break;
                }
                const TControleTela *p = LinhaConteiner(lAcima);
                lAcima = p ? LugarDe(*p) : QString();
            }
        }
        // The entity and its fields.
        const QString lFonte = Texto(c.Fonte);
        const bool lPrecisaFonte = *c.Campo || (c.CampoTexto && *c.CampoTexto) || c.Tipo == TTipoControle::GradeDetalhe;
        const auto f = Fontes.constFind(lFonte);
        if (lPrecisaFonte && f == Fontes.constEnd()) {
            r << lQuem + (lFonte.isEmpty() ? QStringLiteral(": a tela não tem a entidade principal")
                                           : QStringLiteral(": a entidade \"%1\" não existe").arg(lFonte));
        } else if (lPrecisaFonte) {
            const QString lDe = lFonte.isEmpty() ? QStringLiteral("a entidade principal") : QStringLiteral("\"%1\"").arg(lFonte);
            QStringList lCampos{Texto(c.Campo), Texto(c.CampoTexto)};
            for (const TColunaTela &k : c.Colunas)
                lCampos << Texto(k.Campo);
            for (const QString &lCampo : lCampos)
                if (!lCampo.isEmpty() && !TemCampo(f->DataSource, lCampo))
                    r << lQuem + QStringLiteral(": o campo \"%1\" não existe em %2").arg(lCampo, lDe);
        }
        // What some kinds need.
        if (c.Tipo == TTipoControle::BotaoEdit && !c.Pesquisa)
            r << lQuem + QStringLiteral(": um campo com botão precisa de uma pesquisa");
        else if (c.Pesquisa && !Pesquisa(c))
            r << lQuem + QStringLiteral(": a pesquisa \"%1\" não existe").arg(Texto(c.Pesquisa));
        if (c.Tipo == TTipoControle::Radio && !c.Itens)
            r << lQuem + QStringLiteral(": um grupo de opções precisa dos seus itens");
        if (c.Tipo == TTipoControle::GradeDetalhe && c.Colunas.empty())
            r << lQuem + QStringLiteral(": uma grade precisa das suas colunas");
        // The list functions are handed the entity, so a source registered from a bare TDataSource
        // is not enough for them.
        if ((c.LerLinhas || c.GravarLinhas) && (f == Fontes.constEnd() || !f->Entidade))
            r << lQuem + QStringLiteral(": uma lista lida da entidade precisa da entidade");
        // A bound row needs both the label's name and its field, or neither. In an unbound row
        // with a lookup the text comes from that lookup, so it must be able to give one.
        if (*c.Campo && bool(c.NomeTexto) != bool(c.CampoTexto))
            r << lQuem + QStringLiteral(": o texto ao lado precisa de nome e campo");
        else if (!*c.Campo && c.NomeTexto && c.Pesquisa && Pesquisa(c) && !TextoPesquisa(c))
            r << lQuem + QStringLiteral(": a pesquisa \"%1\" não dá o texto ao lado").arg(Texto(c.Pesquisa));
        if (c.Filtro && *c.Campo)
            r << lQuem + QStringLiteral(": um filtro de pesquisa não se liga a um campo");
    }
    for (const TEntrada &e : Colocados)
        if (!Lugares.contains(e.Lugar) && !LinhaConteiner(e.Lugar))
            r << QStringLiteral("o controle \"%1\": a página \"%2\" não existe").arg(e.Existente->objectName(), e.Lugar);
    return r;
}

// Tries the cases in order: a horizontal place, the row beside, the whole width, and last the
// usual row of caption and control, the one case that heeds pOculto.
void TConstrutorTela::TDados::Colocar(TLugar &L, QWidget *pRotulo, QWidget *pControle, bool pCheia, bool pMesmaLinha,
                                      bool pOculto, int pEstica)
{
    // Ends the button bar, so a button that comes after this control opens a new bar instead of
    // joining the one above.
    L.Botoes = nullptr;
    if (qobject_cast<QHBoxLayout *>(L.Layout)) {
        if (pRotulo)
            L.Layout->insertWidget(L.Proxima++, pRotulo);
        L.Layout->insertWidget(L.Proxima++, pControle);
        return;
    }
    // With no row to join, as at the start of a place or after a whole-width control, the flag is
    // ignored and the cases below apply.
    if (pMesmaLinha && L.UltimaLinha) {
        if (pRotulo)
            L.UltimaLinha->addWidget(pRotulo);
        L.UltimaLinha->addWidget(pControle);
        return;
    }
    if (pCheia) {
        // Forgetting the form makes the next ordinary row start a new one under this control; if
        // it were kept, later rows would land above.
        L.Form = nullptr;
        L.UltimaLinha = nullptr;
        if (pRotulo)
            L.Layout->insertWidget(L.Proxima++, pRotulo);
        L.Layout->insertWidget(L.Proxima++, pControle, pEstica);
        return;
    }
    if (!L.Form) {
        L.Form = new QFormLayout();
        // A caption sits level with its control, whatever height the theme gives either.
        L.Form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        L.Form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        if (L.RotulosAcima)
            L.Form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        L.Layout->insertLayout(L.Proxima++, L.Form);
    }
    // The control gets a layout of its own inside the form row, so that later controls can join
    // the same row through UltimaLinha.
    auto *lCampo = new QHBoxLayout();
    lCampo->addWidget(pControle);
    L.Form->addRow(pRotulo, lCampo);
    L.UltimaLinha = lCampo;
    if (pOculto)
        L.Form->setRowVisible(lCampo, false);
}

void TConstrutorTela::TDados::ColocarBotao(TLugar &L, QWidget *pBotao)
{
    if (qobject_cast<QHBoxLayout *>(L.Layout)) {
        L.Layout->insertWidget(L.Proxima++, pBotao);
        return;
    }
    if (!L.Botoes) {
        // The bar closes the form above it, so the rows that follow go below the bar.
        L.Form = nullptr;
        L.UltimaLinha = nullptr;
        L.Botoes = new QHBoxLayout();
        L.Botoes->addStretch(1);
        L.Layout->insertLayout(L.Proxima++, L.Botoes);
    }
    // The stretch stays last and keeps the buttons to the left: with the stretch alone count() is
    // 1 and the first button enters at 0, the second at 1.
    L.Botoes->insertWidget(L.Botoes->count() - 1, pBotao);
}

QString TConstrutorTela::TDados::NovoLugar(const TControleTela &c, TLugar &pPai, const QString &pNomePai)
{
    const QString lNome = Texto(c.Nome);
    TLugar L;
    L.Pai = pNomePai;
    // Read-only wins over the kind, and a plain box takes the role of the place around it. So a
    // box inside an item panel counts as Itens, while a read-only one there counts as Consulta.
    L.Papel = c.SomenteLeitura ? TPapelConteiner::Consulta
              : c.Tipo == TTipoControle::PainelItens ? TPapelConteiner::Itens
                                                    : pPai.Papel;
    QWidget *lConteudo = nullptr;
    if (c.Tipo == TTipoControle::Pagina) {
        TPageControlBase *lPaginas = pNomePai == kTopo ? PaginasTopo : pPai.Paginas;
        if (!lPaginas) {
            // The first sub-page of a place makes its page control, where that page's row is.
            auto *p = new TPageControl(Dono);
            p->SetName(QStringLiteral("PgCtrl_") + pNomePai);
            // The page control spans the whole width with a stretch of 1, so it can take the spare
            // height of the place. No row describes it, hence the null Linha in its entry of
            // Feitos.
            Colocar(pPai, nullptr, p, true, false, false, 1);
            Feitos.push_back({nullptr, p, pNomePai});
            pPai.Paginas = lPaginas = p;
        }
        auto *lFolha = new TTabSheet(Dono);
        lFolha->SetName(lNome);
        lFolha->SetCaption(Texto(c.Caption));
        lFolha->SetTag(c.Tag);
        lFolha->SetPageControl(lPaginas);
        lConteudo = lFolha;
        if (pNomePai != kTopo) {
            // A sub-page scrolls when its rows do not fit, rather than squeezing them: the
            // page it sits on keeps its own rows above and below it.
            auto *lRolagem = new QScrollArea(lFolha);
            lRolagem->setObjectName(lNome + QStringLiteral("_Rolagem"));
            lRolagem->setWidgetResizable(true);
            lRolagem->setFrameShape(QFrame::NoFrame);
            lRolagem->setFocusPolicy(Qt::NoFocus);
            lRolagem->viewport()->setAutoFillBackground(false);
            auto *lFolhaLayout = new QVBoxLayout(lFolha);
            lFolhaLayout->setContentsMargins(0, 0, 0, 0);
            lFolhaLayout->addWidget(lRolagem);
            lConteudo = new QWidget;
            lConteudo->setAutoFillBackground(false);
            lRolagem->setWidget(lConteudo);
        }
        auto *lLayout = new QVBoxLayout(lConteudo);
        lLayout->addStretch(0);
        L.Widget = lConteudo;
        L.Layout = lLayout;
        // After this insertion pPai must not be used: the table may grow and move its entries, and
        // pPai may refer to one of them. That is why its page control is stored above.
        Lugares.insert(lNome, L);
        Feitos.push_back({&c, lFolha, pNomePai});
        return lNome;
    } else {
        TRzGroupBox *g = c.Tipo == TTipoControle::GrupoRecolhivel ? new TGroupBoxDinamico(Dono) : new TRzGroupBox(Dono);
        g->SetName(lNome);
        g->SetTag(c.Tag);
        g->setTitle(Texto(c.Caption));
        Colocar(pPai, nullptr, g, true, false, false);
        g->setVisible(!c.Oculto);
        lConteudo = g;
    }
    auto *lLayout = new QVBoxLayout(lConteudo);
    // Spare height goes to a page's grids and sub-pages, else below the rows.
    lLayout->addStretch(0);
    L.Widget = lConteudo;
    L.Layout = lLayout;
    Lugares.insert(lNome, L);
    Feitos.push_back({&c, lConteudo, pNomePai});
    return lNome;
}

void TConstrutorTela::TDados::Construir(TLugar &L, const QString &pLugar, const TControleTela &c)
{
    const auto f = Fontes.constFind(Texto(c.Fonte));
    TContextoControle x;
    x.Dono = Dono;
    // A row is bound when it names a field. The bound branches below use f without a test because
    // Problemas has refused bound rows without a source.
    x.Vinculado = *c.Campo != 0;
    x.Entidade = f != Fontes.constEnd() ? f->Entidade : nullptr;
    x.Pesquisa = Pesquisa(c);
    x.PesquisaPorTexto = PesquisaPorTexto(c);
    QWidget *w = CriarControle(c, x);
    if (c.Tipo == TTipoControle::Botao && c.MesmaLinha && L.UltimaLinha) {
        L.UltimaLinha->addWidget(w);
        w->setVisible(!c.Oculto);
    } else if (c.Tipo == TTipoControle::Botao) {
        ColocarBotao(L, w);
        w->setVisible(!c.Oculto);
    } else {
        const bool lAjuda = c.Tipo == TTipoControle::Ajuda;
        const bool lCaptionProprio = c.Tipo == TTipoControle::Check || c.Tipo == TTipoControle::Radio
                                     || (c.Tipo == TTipoControle::Rotulo && !*c.Campo) || lAjuda
                                     || c.Tipo == TTipoControle::Legenda;
        TLabel *lRotulo = nullptr;
        if (!lCaptionProprio && *c.Caption) {
            lRotulo = new TLabel(Dono);
            lRotulo->SetName(QStringLiteral("Lbl_") + Texto(c.Nome));
            lRotulo->SetCaption(Texto(c.Caption));
            lRotulo->SetLayout(tlCenter);
            lRotulo->setBuddy(w);
        }
        const bool lGrade = c.Tipo == TTipoControle::GradeDetalhe;
        Colocar(L, lRotulo, w, lGrade || c.Tipo == TTipoControle::Abas || c.Tipo == TTipoControle::Legenda,
                c.MesmaLinha || lAjuda,
                c.Oculto && !c.MesmaLinha, lGrade ? 1 : 0);
        if (c.Oculto) {
            // Needed besides the hiding in Colocar, which does not reach a control that shares a
            // row or sits in a horizontal place.
            w->setVisible(false);
            if (lRotulo)
                lRotulo->setVisible(false);
        }
    }
    Feitos.push_back({&c, w, pLugar});
    if (x.Vinculado) {
        TPZ_Interface::SetField(f->DataSource, {Texto(c.Campo)}, dynamic_cast<TComponent *>(w));
        PrepararCampo(c, w);
    } else if (c.Tipo == TTipoControle::GradeDetalhe) {
        QStringList lCampos;
        for (const TColunaTela &k : c.Colunas)
            lCampos << Texto(k.Campo);
        TPZ_Interface::SetField(f->DataSource, lCampos, dynamic_cast<TComponent *>(w));
    }
    if (c.NomeTexto && x.Vinculado) {
        // The lookup's text, beside its key: room for a name of 24 wide letters, more when
        // the line has it, so two lookups fit one line of a screen in a 1280-pixel window.
        auto *lTexto = new TRzDBLabel(Dono);
        lTexto->SetName(Texto(c.NomeTexto));
        lTexto->setMinimumWidth(LarguraPara(lTexto, 24));
        L.UltimaLinha->addWidget(lTexto);
        Feitos.push_back({&c, lTexto, pLugar});
        TPZ_Interface::SetField(f->DataSource, {Texto(c.CampoTexto)}, lTexto);
    } else if (c.NomeTexto) {
        // Unbound, the key's text comes from the lookup itself when the key is left.
        auto *lTexto = new TRzLabel(Dono);
        lTexto->SetName(Texto(c.NomeTexto));
        lTexto->setMinimumWidth(LarguraPara(lTexto, 24));
        L.UltimaLinha->addWidget(lTexto);
        Feitos.push_back({&c, lTexto, pLugar});
        // The handler reads this TDados whenever the edit is left, so the builder must live as
        // long as the edit, not just until Montar returns.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            QObject::connect(e, &QLineEdit::editingFinished, e, [this, lNome = Texto(c.Nome)] { MostrarTexto(lNome); });
    }
}

// Gathers the rows of one place, sorts and builds them, and calls itself for the contents of each
// container row. The collapsible boxes found on the way are tied together at the end, once they
// all exist.
void TConstrutorTela::TDados::MontarLugar(const QString &pNome)
{
    std::vector<TEntrada> lEntradas;
    for (int i = 0; i < int(Linhas.size()); ++i)
        if (LugarDe(Linhas[i]) == pNome)
            lEntradas.push_back({&Linhas[i], nullptr, pNome, Linhas[i].Ordem, i});
    for (const TEntrada &e : Colocados)
        if (e.Lugar == pNome)
            lEntradas.push_back(e);
    // A control of the form and the fourth row, both with Ordem 20, compare by Indice as -1 and 3,
    // so the control comes first. Several controls of the form with equal Ordem keep the order of
    // their Colocar calls, thanks to the stable sort.
    std::stable_sort(lEntradas.begin(), lEntradas.end(), [](const TEntrada &a, const TEntrada &b) {
        return a.Ordem != b.Ordem ? a.Ordem < b.Ordem : a.Indice < b.Indice;
    });
    TLugar lTopo;
    lTopo.Papel = PapelTopo;
    QStringList lGrupos;
    QString lAberto;
    for (const TEntrada &e : lEntradas) {
        // The place is looked up again each time: a place made meanwhile may have moved the table.
        TLugar &L = pNome == kTopo ? lTopo : Lugares[pNome];
        if (e.Existente) {
            // A button of the form without a caption joins the button bar; given one, it is laid
            // out as a labelled row.
            if (e.Caption.isEmpty() && qobject_cast<QAbstractButton *>(e.Existente)) {
                ColocarBotao(L, e.Existente);
                continue;
            }
            TLabel *lRotulo = nullptr;
            if (!e.Caption.isEmpty()) {
                lRotulo = new TLabel(Dono);
                lRotulo->SetName(QStringLiteral("Lbl_") + e.Existente->objectName());
                lRotulo->SetCaption(e.Caption);
                lRotulo->SetLayout(tlCenter);
                lRotulo->setBuddy(e.Existente);
            }
            Colocar(L, lRotulo, e.Existente, false, false, false);
            continue;
        }
        const TControleTela &c = *e.Linha;
        if (!TipoConteiner(c.Tipo)) {
            Construir(L, pNome, c);
            continue;
        }
        // Read before NovoLugar runs, because the insertion made there may leave L referring to
        // memory that has moved.
        const bool lItens = L.Papel == TPapelConteiner::Itens;
        const QString lNovo = NovoLugar(c, L, pNome);
        MontarLugar(lNovo);
        if (c.Tipo != TTipoControle::GrupoRecolhivel || c.Oculto) {
            // A hidden box takes no turn among the others.
        } else if (lItens) {
            // An item's boxes of detail fold each on its own, closed unless Aberto: the
            // panel stays short over its grid.
            static_cast<TGroupBoxDinamico *>(Lugares.value(lNovo).Widget)->SetRecolhivel(Texto(c.Caption), c.Aberto);
        } else {
            lGrupos << lNovo;
            if (c.Aberto && lAberto.isEmpty())
                lAberto = lNovo;
        }
    }
    if (!lGrupos.isEmpty())
        Alternar(lGrupos, lAberto);
}

// Collapsible boxes of one place: of two or more exactly one is open; opening one
// closes the others, closing one opens the next. A change made here is not heard
// back by the boxes it moves.
void TConstrutorTela::TDados::Alternar(const QStringList &pGrupos, const QString &pAberto)
{
    // A QPointer turns null when its box is destroyed, and the handler below tests for that before
    // it touches another box.
    QList<QPointer<TGroupBoxDinamico>> lCaixas;
    for (const QString &n : pGrupos)
        lCaixas << static_cast<TGroupBoxDinamico *>(Lugares.value(n).Widget);
    const bool lSozinho = lCaixas.size() == 1;
    for (int i = 0; i < lCaixas.size(); ++i) {
        const TControleTela *c = LinhaConteiner(pGrupos.at(i));
        // A lone box follows its own Aberto and is not connected to anything. Among several, the
        // first one opens when none is marked.
        const bool lAbre = lSozinho ? c->Aberto : (pAberto.isEmpty() ? i == 0 : pGrupos.at(i) == pAberto);
        lCaixas.at(i)->SetRecolhivel(Texto(c->Caption), lAbre);
    }
    if (lSozinho)
        return;
    // One flag is shared by the handlers of these boxes, so a change signalled by a box the loop
    // moves returns at once. With boxes 0, 1 and 2, opening 1 closes 0 and 2; closing 2 opens (2 +
    // 1) % 3 = 0.
    auto lMudando = std::make_shared<bool>(false);
    for (int i = 0; i < lCaixas.size(); ++i)
        QObject::connect(lCaixas.at(i), &TGroupBoxDinamico::AberturaMudou, lCaixas.at(i),
                         [lCaixas, i, lMudando](bool pAberto) {
                             if (*lMudando)
                                 return;
                             *lMudando = true;
                             for (int j = 0; j < lCaixas.size(); ++j)
                                 if (j != i && lCaixas.at(j))
                                     lCaixas.at(j)->SetAberto(pAberto ? false : j == (i + 1) % lCaixas.size());
                             *lMudando = false;
                         });
}

// Tells whether a place is pRaiz itself or lies inside it at some depth. Each turn moves to Pai; a
// place of the form has none, which ends the climb, and the counter bounds it in any case.
bool TConstrutorTela::TDados::Sob(const QString &pLugar, const QString &pRaiz) const
{
    QString l = pLugar;
    for (int lVoltas = 0; !l.isEmpty() && lVoltas <= int(Linhas.size()) + 1; ++lVoltas) {
        if (l == pRaiz)
            return true;
        l = Lugares.value(l).Pai;
    }
    return false;
}

TConstrutorTela::TConstrutorTela(TComponent *pDono, std::span<const TControleTela> pLinhas) : D(new TDados)
{
    D->Dono = pDono;
    // Null when the owner is not a widget; the visibility tests and the tab order are then left
    // out.
    D->DonoWidget = dynamic_cast<QWidget *>(pDono);
    D->Linhas = pLinhas;
}

TConstrutorTela::~TConstrutorTela()
{
    delete D;
}

void TConstrutorTela::Conteiner(const QString &pNome, QWidget *pWidget, QBoxLayout *pLayout, int pPosicao,
                                TPapelConteiner pPapel, bool pPadrao, bool pRotulosAcima)
{
    TDados::TLugar L;
    L.Widget = pWidget;
    L.Layout = pLayout;
    // A negative position means after what the layout already holds: with 3 items in it, the rows
    // go in from index 3.
    L.Proxima = pPosicao < 0 ? pLayout->count() : pPosicao;
    L.Papel = pPapel;
    L.RotulosAcima = pRotulosAcima;
    D->Lugares.insert(pNome, L);
    D->Raizes << pNome;
    // The last place marked as default wins, whereas the first command place keeps the job of
    // receiving buttons that name no place.
    if (pPadrao)
        D->Padrao = pNome;
    if (pPapel == TPapelConteiner::Comandos && D->Comandos.isEmpty())
        D->Comandos = pNome;
}

QVBoxLayout *TConstrutorTela::LinhasSobreBotoes(QWidget *pJanela, const QString &pLinhas, bool pEsticar,
                                                TPapelConteiner pPapel, TPapelConteiner pPapelBotoes)
{
    auto *lLayout = new QVBoxLayout(pJanela);
    auto *lLinhas = new QWidget(pJanela);
    auto *lColuna = new QVBoxLayout(lLinhas);
    lColuna->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(lLinhas, pEsticar ? 1 : 0);
    auto *lBotoes = new QWidget(pJanela);
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    // The stretch takes index 0 and the buttons are inserted from index 1, which pushes them to
    // the right; position 0 would put them on the left.
    lLinha->addStretch();
    lLayout->addWidget(lBotoes);
    Conteiner(pLinhas, lLinhas, lColuna, 0, pPapel, true);
    Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinha, 1, pPapelBotoes);
    return lLayout;
}

void TConstrutorTela::Paginas(QTabWidget *pPaginas, TPapelConteiner pPapel)
{
    // A tab widget of another class gives null here, and Problemas then refuses the top-level
    // pages.
    D->PaginasTopo = dynamic_cast<TPageControlBase *>(pPaginas);
    D->PapelTopo = pPapel;
}

void TConstrutorTela::Fonte(const QString &pNome, TBaseSistema *pEntidade)
{
    D->Fontes.insert(pNome, TDados::TFonteDados{pEntidade->DataSource(), pEntidade});
}

void TConstrutorTela::Fonte(const QString &pNome, TDataSource *pFonte)
{
    // Without an entity, lookups come from the catalogue alone.
    D->Fontes.insert(pNome, TDados::TFonteDados{pFonte, nullptr});
}

void TConstrutorTela::Colocar(QWidget *pControle, const QString &pConteiner, int pOrdem, const QString &pCaption)
{
    // The control is only noted here and takes its position when Montar runs, so this call must
    // come first.
    D->Colocados.push_back({nullptr, pControle, pConteiner, pOrdem, -1, pCaption});
}

void TConstrutorTela::Montar()
{
    // Checked before any widget is made, so a bad description throws with the form's layouts still
    // as they were.
    const QStringList lProblemas = D->Problemas();
    if (!lProblemas.isEmpty()) {
        const QString lTela = D->DonoWidget && !D->DonoWidget->objectName().isEmpty() ? D->DonoWidget->objectName()
                                                                                         : D->Dono->ClassName();
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rTela %1:\r").arg(lTela)
                                    + lProblemas.join(QLatin1Char('\r')));
    }
    // The form's places are built before the top-level pages, and Feitos follows that order, which
    // PrimeiroEditavel and Tecla use to pick the first match.
    for (const QString &r : std::as_const(D->Raizes))
        D->MontarLugar(r);
    if (D->PaginasTopo)
        D->MontarLugar(kTopo);
    for (int i = 0; i < int(D->Feitos.size()); ++i)
        D->PorNome.insert(D->Feitos[i].Widget->objectName(), i);
    // The burst of bindings is over: the controls show their fields now, not 100 ms later.
    TPZ_Interface::FinalizarLotesDataSource();
    // Tab and Enter follow the screen as it is laid out, whatever was created first: the
    // form's own controls placed among the rows come in their place.
    if (D->DonoWidget && D->DonoWidget->layout()) {
        QList<QWidget *> lFocaveis;
        ColetarFocaveis(D->DonoWidget->layout(), lFocaveis);
        for (int i = 1; i < lFocaveis.size(); ++i)
            QWidget::setTabOrder(lFocaveis.at(i - 1), lFocaveis.at(i));
    }
}

// Commands are enabled while browsing, the inputs and buttons of Edicao places while editing.
// Consulta places keep the state they have, and labels and boxes are not touched.
void TConstrutorTela::Habilitar(bool pEdicao)
{
    for (const TDados::TFeito &f : D->Feitos) {
        if (!f.Linha || f.Widget->objectName() != QString::fromUtf8(f.Linha->Nome))
            continue;  // page controls and the captions beside button edits
        const TControleTela &c = *f.Linha;
        const bool lEntrada = TipoDeEntrada(c.Tipo);
        if (!lEntrada && c.Tipo != TTipoControle::Botao)
            continue;
        const TPapelConteiner lPapel = f.Lugar == kTopo ? D->PapelTopo : D->Lugares.value(f.Lugar).Papel;
        if (lPapel == TPapelConteiner::Consulta)
            continue;
        if (lPapel == TPapelConteiner::Itens) {
            // Item rows wait for an item: HabilitarItens.
            f.Widget->setEnabled(false);
            continue;
        }
        bool lHabilitado = lPapel == TPapelConteiner::Comandos ? !pEdicao : pEdicao;
        // A read-only grid follows the edit mode (it is browsed); other read-only rows never take typing.
        if (c.SomenteLeitura && lEntrada && c.Tipo != TTipoControle::GradeDetalhe)
            lHabilitado = false;
        f.Widget->setEnabled(lHabilitado);
        if (auto *g = dynamic_cast<TGradeLista *>(f.Widget))
            g->SetEditavel(lHabilitado);
    }
}

void TConstrutorTela::HabilitarItens(bool pEditando)
{
    HabilitarItens(pEditando, QString());
}

// Acts on rows whose place has the Itens role, within pPainel at any depth, or in every item place
// when pPainel is empty. Habilitar disables those rows again, so it has to run before this call,
// not after.
void TConstrutorTela::HabilitarItens(bool pEditando, const QString &pPainel)
{
    for (const TDados::TFeito &f : D->Feitos) {
        if (!f.Linha || f.Widget->objectName() != QString::fromUtf8(f.Linha->Nome))
            continue;
        if (!pPainel.isEmpty() && !D->Sob(f.Lugar, pPainel))
            continue;
        const TControleTela &c = *f.Linha;
        if (!TipoDeEntrada(c.Tipo) && c.Tipo != TTipoControle::Botao)
            continue;
        if (f.Lugar == kTopo || D->Lugares.value(f.Lugar).Papel != TPapelConteiner::Itens)
            continue;
        f.Widget->setEnabled(pEditando && !(c.SomenteLeitura && c.Tipo != TTipoControle::GradeDetalhe));
    }
}

QColor TConstrutorTela::CorLegenda(const QString &pNome, int pIndice) const
{
    // The colour is read from the legend's own swatch, so the grid follows what the legend shows:
    // pNome "Lg" with index 2 looks for the child "Lg_2". A missing legend or swatch gives an
    // invalid colour.
    const QWidget *lLegenda = Controle(pNome);
    const auto *s = lLegenda ? lLegenda->findChild<QWidget *>(pNome + QLatin1Char('_') + QString::number(pIndice))
                             : nullptr;
    return s ? s->palette().color(QPalette::Window) : QColor();
}

void TConstrutorTela::PintarPelaLegenda(TDBGrid *pGrade, const QString &pNome, std::function<int(int)> pSwatch,
                                        bool pNegritoSelecionada) const
{
    // The handler keeps this for later paints, so the builder must live as long as the grid may
    // draw. It replaces the handler the grid had before.
    pGrade->OnDrawColumnCell = [this, pGrade, pNome, pSwatch = std::move(pSwatch),
                                pNegritoSelecionada](QObject *, const QRect &r, int c, TColumn &k, TGridDrawState s) {
        // Record numbers start at 1 and pSwatch counts from 0, so the first record asks for
        // pSwatch(0). A negative answer leaves the brush as it was.
        const int lSwatch = pSwatch(pGrade->RecNoDesenho() - 1);
        if (lSwatch >= 0) {
            const QColor lCor = CorLegenda(pNome, lSwatch);
            if (lCor.isValid())
                pGrade->Canvas().Brush.Color = QColorToColor(lCor);
        }
        pGrade->Canvas().Font.SetColor(clBlack);
        if (pNegritoSelecionada)
            pGrade->Canvas().Font.SetBold(s & gdSelected);
        // Comes last because it paints with the brush and font set above.
        pGrade->DefaultDrawColumnCell(r, c, k, s);
    };
}

void TConstrutorTela::LerListas()
{
    // Linha needs no test after the cast: the entries without a row are page controls, not list
    // grids.
    for (const TDados::TFeito &f : D->Feitos)
        if (auto *g = dynamic_cast<TGradeLista *>(f.Widget); g && f.Linha->LerLinhas)
            g->SetLinhas(f.Linha->LerLinhas(D->Fontes.value(Texto(f.Linha->Fonte)).Entidade));
}

void TConstrutorTela::GravarListas()
{
    // The way back to the entity: a list whose row has no GravarLinhas is shown but not written.
    for (const TDados::TFeito &f : D->Feitos)
        if (auto *g = dynamic_cast<TGradeLista *>(f.Widget); g && f.Linha->GravarLinhas)
            f.Linha->GravarLinhas(D->Fontes.value(Texto(f.Linha->Fonte)).Entidade, g->Linhas());
}

QWidget *TConstrutorTela::PrimeiroEditavel(const QString &pConteiner) const
{
    // The enabled state counts, so the answer depends on the last Habilitar or HabilitarItens.
    // isVisibleTo asks whether the control would show together with the form, which also works
    // before the form is on screen and leaves out pages that are not current.
    for (const TDados::TFeito &f : D->Feitos)
        if (f.Linha && TipoDeEntrada(f.Linha->Tipo) && !f.Linha->Oculto && D->Sob(f.Lugar, pConteiner)
            && f.Widget->objectName() == QString::fromUtf8(f.Linha->Nome) && f.Widget->isEnabled()
            && (!D->DonoWidget || f.Widget->isVisibleTo(D->DonoWidget)))
            return f.Widget;
    return nullptr;
}

bool TConstrutorTela::Tecla(int pKey, Qt::KeyboardModifiers pShift)
{
    // A row without a key holds Qt::Key_unknown: a key Qt cannot name (an accented letter sent
    // without its key code) pressed the first such button.
    if (pKey == 0 || pKey == Qt::Key_unknown)
        return false;
    // Other modifiers are dropped, so a digit from the numeric keypad, which carries
    // Qt::KeypadModifier, matches a row that asks for the plain digit.
    const QKeyCombination lTecla(pShift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), Qt::Key(pKey));
    for (const TDados::TFeito &f : D->Feitos) {
        if (!f.Linha || f.Linha->Tecla != lTecla || f.Widget->objectName() != QString::fromUtf8(f.Linha->Nome))
            continue;
        const TControleTela &c = *f.Linha;
        // A hidden row gives way to a later one with the same key. Pages are exempt because a page
        // that is not current is hidden, and bringing it up is the point of its key.
        if (D->DonoWidget && !f.Widget->isVisibleTo(D->DonoWidget) && c.Tipo != TTipoControle::Pagina)
            continue;
        switch (c.Tipo) {
        case TTipoControle::Botao:
            // As the Parts' key handlers call the click handler: it decides what a disabled button's key does.
            if (auto *b = dynamic_cast<TButton *>(f.Widget))
                DispararEvento(b->OnClick, b);
            return true;
        case TTipoControle::Pagina: {
            auto *lFolha = static_cast<TTabSheetBase *>(f.Widget);
            TPageControlBase *p = lFolha->PageControl();
            // For a page, its page control must be visible and its tab enabled; otherwise the
            // search goes on with the next row.
            if (!p || (D->DonoWidget && !p->isVisibleTo(D->DonoWidget)) || !p->isTabEnabled(p->indexOf(lFolha)))
                continue;
            p->setCurrentWidget(lFolha);
            return true;
        }
        case TTipoControle::GrupoRecolhivel:
            static_cast<TGroupBoxDinamico *>(f.Widget)->SetAberto(true);
            return true;
        default:
            break;
        }
    }
    return false;
}

TMenuItem *TConstrutorTela::ItemMenu(const QString &pNome) const
{
    // Menu items are looked up among the owner's components, because Feitos holds widgets. An
    // unknown name or a component of another class gives null.
    return D->Dono ? dynamic_cast<TMenuItem *>(D->Dono->FindComponent(pNome)) : nullptr;
}

void TConstrutorTela::MostrarTexto(const QString &pNome)
{
    D->MostrarTexto(pNome);
}

void TConstrutorTela::DefinirFiltros(TBasePesquisaCursor *pPesquisa) const
{
    for (const TControleTela &c : D->Linhas) {
        if (!c.Filtro)
            continue;
        QWidget *w = Controle(Texto(c.Nome));
        const auto *b = qobject_cast<const QComboBox *>(w);
        // A combo passes the data of its current item, not the text on show; other controls pass
        // their text without outer spaces. Empty values are passed on too.
        pPesquisa->DefinirFiltro(Texto(c.Filtro), b ? b->currentData().toString() : TextoDe(w).trimmed());
    }
}

bool TConstrutorTela::AvancadaAberta() const
{
    // The first advanced row built as a collapsible box gives the answer; with none, or before
    // Montar, the result is false.
    for (const TControleTela &c : D->Linhas)
        if (c.Avancada)
            if (auto *b = qobject_cast<const TGroupBoxDinamico *>(Controle(Texto(c.Nome))))
                return b->Aberto();
    return false;
}

QWidget *TConstrutorTela::Controle(const QString &pNome) const
{
    const auto i = D->PorNome.constFind(pNome);
    return i == D->PorNome.constEnd() ? nullptr : D->Feitos[*i].Widget;
}

const TControleTela *TConstrutorTela::Linha(const QString &pNome) const
{
    // Searches the description rather than the widgets, so it also answers before Montar.
    for (const TControleTela &c : D->Linhas)
        if (QString::fromUtf8(c.Nome) == pNome)
            return &c;
    return nullptr;
}

void TConstrutorTela::Colunas(TDBGrid *pGrade, std::span<const TColunaTela> pColunas, TDataSource *pFonte)
{
    // Serves a grid given by the caller. The names do not go through Problemas here, and lCampos
    // lists them in the same order as the columns.
    QStringList lCampos;
    for (const TColunaTela &c : pColunas) {
        TColumn &lColuna = pGrade->AddColumn(Texto(c.Campo), Texto(c.Titulo), c.Largura);
        lColuna.ReadOnly = c.SomenteLeitura;
        lCampos << Texto(c.Campo);
    }
    TPZ_Interface::SetField(pFonte, lCampos, pGrade);
}
