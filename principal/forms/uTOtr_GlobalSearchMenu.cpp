/*
 * Gathers the main window's menu items into searchable entries and picks from them by use count or
 * typed text. SetMenuItens rebuilds the entries, so pointers taken from any of the lists before it
 * are dead afterwards. FEventos owns the entries; the other two lists are only cleared. Sorting
 * and searching reorder FEventos in place. OpenCentral drives the search window, which a
 * replaceable factory builds on demand.
 */
#include "principal/forms/uTOtr_GlobalSearchMenu.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "TIniFile.h"
#include "login/uT_PesquisaIni.h"
#include "principal/uTOtr_GlobalSearchRegras.h"
#include "uT_TipoComumInterface.h"

namespace {
TOtr_GlobalSearchMenu *gInstancia = nullptr;

TOtr_GlobalSearchMenu::TFabricaJanela &Fabrica()
{
    static TOtr_GlobalSearchMenu::TFabricaJanela l;
    return l;
}

QString SemEComercial(QString s)
{
    return s.remove(QLatin1Char('&'));
}

bool Visivel(const TMenuItem *m)
{
    // A missing ancestor counts as visible, so items near the top of the menu are not rejected.
    return !m || m->Visible();
}
} // namespace

TOtr_GlobalSearchMenu::TOtr_GlobalSearchMenu() : TObjectComponent(nullptr) {}

TOtr_GlobalSearchMenu::~TOtr_GlobalSearchMenu()
{
    // The window goes first, while the entries still exist and its destroyed handler can still
    // write to this object.
    FreeAndNilSearchMenu();
    Limpar();
}

TOtr_GlobalSearchMenu *TOtr_GlobalSearchMenu::getInstance()
{
    if (!gInstancia)
        gInstancia = new TOtr_GlobalSearchMenu();
    return gInstancia;
}

void TOtr_GlobalSearchMenu::INICIALIZAR()
{
    gInstancia = nullptr;
}

void TOtr_GlobalSearchMenu::FINALIZAR()
{
    delete gInstancia;
    gInstancia = nullptr;
}

void TOtr_GlobalSearchMenu::SetFabricaJanela(const TFabricaJanela &pFabrica)
{
    Fabrica() = pFabrica;
}

QObject *TOtr_GlobalSearchMenu::MenuCentral()
{
    if (!FMenuCentral && Fabrica()) {
        FMenuCentral = Fabrica()(Application().MainForm());
        // The window receives the main form as owner and may be destroyed from outside. Clearing
        // the pointer then makes the next call build a new window instead of returning a dead one.
        if (FMenuCentral)
            connect(FMenuCentral, &QObject::destroyed, this, [this] { FMenuCentral = nullptr; });
    }
    return FMenuCentral;
}

IGlobalSearch *TOtr_GlobalSearchMenu::JanelaPesquisa()
{
    return qobject_cast<IGlobalSearch *>(MenuCentral());
}

void TOtr_GlobalSearchMenu::FreeAndNilSearchMenu()
{
    delete FMenuCentral;
    FMenuCentral = nullptr;
}

void TOtr_GlobalSearchMenu::Limpar()
{
    qDeleteAll(FEventos);
    FEventos.clear();
    FEventosOrdenados.clear();
    FEventosMaisAcessadas.clear();
}

int TOtr_GlobalSearchMenu::ContarNiveis(const TMenuItem *pMenu)
{
    // Counts the item plus up to three ancestors with a caption, so the result runs from 1 to 4.
    // An item under "Vendas" under an uncaptioned root gives 2.
    int n = 1;
    const TMenuItem *p = pMenu ? pMenu->Parent() : nullptr;
    for (int i = 0; i < 3 && p; ++i, p = p->Parent())
        if (!p->Caption().trimmed().isEmpty())
            ++n;
    return n;
}

QString TOtr_GlobalSearchMenu::TextoPesquisavel(const TMenuItem *pMenu)
{
    if (!pMenu)
        return {};
    QString lTexto;
    const TMenuItem *lPai = pMenu->Parent();
    const TMenuItem *lAvo = lPai ? lPai->Parent() : nullptr;
    const TMenuItem *lBisavo = lAvo ? lAvo->Parent() : nullptr;
    // Outermost first: "&Vendas" over "&Pedidos" becomes "Vendas ->Pedidos" before normalisation,
    // so a search can match on parent captions too.
    for (const TMenuItem *m : {lBisavo, lAvo, lPai})
        if (m && !m->Caption().trimmed().isEmpty())
            lTexto += SemEComercial(m->Caption()) + QStringLiteral(" ->");
    lTexto += SemEComercial(pMenu->Caption());
    return TextoNormalizado(lTexto);
}

QString TOtr_GlobalSearchMenu::TextoNormalizado(const QString &pTexto)
{
    return uTOtr_GlobalSearchMenu::TextoNormalizado(pTexto);
}

bool TOtr_GlobalSearchMenu::FiltrarEvento(TEventos *pEvento, const QString &pTextoNormalizado, bool pSemPalavrasCasa)
{
    // The entry's text is normalised here but the typed text is not, so callers must pass it
    // already normalised.
    pEvento->FEventoFiltrado = uTOtr_GlobalSearchMenu::CasaPesquisa(TextoPesquisavel(pEvento->FMenuItem),
                                                                     pTextoNormalizado, pSemPalavrasCasa);
    return pEvento->FEventoFiltrado;
}

void TOtr_GlobalSearchMenu::OrdenarPorNiveis(QList<TEventos *> &pLista)
{
    std::stable_sort(pLista.begin(), pLista.end(),
                     [](const TEventos *a, const TEventos *b) { return a->FNiveis < b->FNiveis; });
}

void TOtr_GlobalSearchMenu::PriorizarPorTitulo(QList<TEventos *> &pLista, const QString &pTextoNormalizado,
                                               int pLimite)
{
    QList<TEventos *> lFrente, lResto;
    for (TEventos *e : pLista) {
        const QString lTitulo = TextoNormalizado(SemEComercial(e->FMenuItem ? e->FMenuItem->Caption() : QString()));
        // Both groups keep their incoming order. With a limit of 1 and titles A, B, C where B and
        // C match, the result is B, A, C. An empty text matches each title, so without a limit
        // nothing moves.
        if ((pLimite < 0 || lFrente.size() < pLimite) && lTitulo.contains(pTextoNormalizado, Qt::CaseInsensitive))
            lFrente << e;
        else
            lResto << e;
    }
    pLista = lFrente + lResto;
}

QList<TOtr_GlobalSearchMenu::TEventos *> TOtr_GlobalSearchMenu::PesquisarClassico(const QString &pTexto, int pMaximo)
{
    const QString lTexto = TextoNormalizado(pTexto);
    for (TEventos *e : FEventos)
        e->FEventoFiltrado = false;
    // Levels are sorted before titles are moved forward, so title matches lead and each group
    // still runs from shallow to deep. Swapping the two calls would let depth override the title
    // match.
    OrdenarPorNiveis(FEventos);
    PriorizarPorTitulo(FEventos, lTexto);
    QList<TEventos *> lResultado;
    // The filter stands before the size test so that entries beyond pMaximo still get their flag
    // set.
    for (TEventos *e : FEventos)
        if (FiltrarEvento(e, lTexto, false) && lResultado.size() < pMaximo)
            lResultado << e;
    return lResultado;
}

void TOtr_GlobalSearchMenu::AddListaSetEvento(TMenuItem *pMenu, const TCustomIniFile *pIniFile, const QString &pSecao)
{
    if (!pMenu || !pMenu->OnClick)
        return;
    const TMenuItem *lPai = pMenu->Parent();
    if (!pMenu->Visible() || !Visivel(lPai) || (lPai && !Visivel(lPai->Parent())))
        return;
    // Level and count are fixed here, but captions are read through FMenuItem at search time, so
    // the menu item must outlive its entry.
    auto *e = new TEventos;
    e->FEvento = pMenu->OnClick;
    e->FMenuItem = pMenu;
    // A count that is not a number reads as 0 rather than ending the gathering.
    e->FAcessos = pIniFile ? pIniFile->ReadString(pSecao, pMenu->Name(), QStringLiteral("0")).trimmed().toInt() : 0;
    e->FNiveis = ContarNiveis(pMenu);
    FEventos << e;
}

void TOtr_GlobalSearchMenu::SetMenuItens()
{
    TOtr_Consulta::CriaPesquisaIni();
    MenuCentral();
    const TIniFile lIni(TOtr_Consulta::Arquivo());
    // Counts are read from a section named after the executable's file, with the menu item's Name
    // as key.
    const QString lSecao = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Limpar();
    TComponent *lJanela = FJanela ? FJanela : static_cast<TComponent *>(Application().MainForm());
    if (lJanela)
        for (TComponent *c : lJanela->ComponentList())
            if (auto *m = dynamic_cast<TMenuItem *>(c); m && m->Enabled())
                AddListaSetEvento(m, &lIni, lSecao);
    preencherListaMaisAcessadas();
}

void TOtr_GlobalSearchMenu::preencherListaMaisAcessadas()
{
    // The stable sort keeps equal counts in their current order. Unused entries still fill the
    // list when fewer than ten have a count.
    std::stable_sort(FEventos.begin(), FEventos.end(),
                     [](const TEventos *a, const TEventos *b) { return a->FAcessos > b->FAcessos; });
    FEventosMaisAcessadas = FEventos.mid(0, 10);
}

void TOtr_GlobalSearchMenu::OpenCentral(const QString &pTexto)
{
    IGlobalSearch *lJanela = JanelaPesquisa();
    if (!lJanela)
        return;
    if (!pTexto.isEmpty())
        lJanela->setEdPesquisaText(pTexto);
    // The choice rests on the window's own text, not pTexto, so opening with an empty pTexto
    // repeats the search already typed there.
    if (!lJanela->getPesquisaText().isEmpty())
        lJanela->MostrarTelasPesquisadas();
    else
        lJanela->MostrarTelasMaisAcessadas();
    if (auto *w = qobject_cast<QWidget *>(MenuCentral())) {
        if (!w->isVisible())
            w->show();
        w->raise();
        w->activateWindow();
    }
}
