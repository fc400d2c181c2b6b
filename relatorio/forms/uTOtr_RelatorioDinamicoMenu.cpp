/*
 * Puts the catalogue's entries into a classic menu bar and opens a filter screen when one is
 * clicked. A build deletes the items tagged by the build before it, mirrors what is left of the
 * menu into a tree of TNoMenuDinamico, has TCaminhoMenuDinamico place each entry in that tree, and
 * creates real items for the nodes that still lack one. An item carries just the entry's ID in its
 * Tag, so a click reads the entry again and checks its permission again before the screen is found
 * or created and handed to the main window.
 */
#include "relatorio/forms/uTOtr_RelatorioDinamicoMenu.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

#include "Menus.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "login/bPZ_ControleUsuario.h"
#include "relatorio/forms/ifRel_FiltroDinamico.h"
#include "relatorio/uTMenuRelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"
#include "enums/TFormShow.h"
#include "enums/TSysPermicao.h"

namespace {

// Marks the items a build made, so the next build takes them away first.
const char *const kItemDinamico = "zelnarMenuRelatorioDinamico";

// Mirrors the items below pItem depth first, so the walk can find menus that already exist. The
// '&' of the accelerator is dropped from the node's caption: "&Vendas" is mirrored as "Vendas".
// Each node keeps its TMenuItem, which later serves as the parent for new items.
void Espelhar(TNoMenuDinamico &pNo, TMenuItem *pItem)
{
    for (int i = 0; i < pItem->Count(); ++i) {
        TMenuItem *m = pItem->Items(i);
        Espelhar(pNo.Adicionar(QString(m->Caption()).remove(QLatin1Char('&')), m), m);
    }
}

// Makes the items the walk added on the way to pFolha, from the top down.
void Criar(TForm *pForm, TMainMenu *pMenu, TNoMenuDinamico *pFolha, const QString &pNavegacao)
{
    // Climbing from the leaf and prepending turns the path round: for root > A > B the list is A,
    // B. The root has no Pai and stays out, and a null pFolha gives an empty list, so nothing is
    // created.
    QList<TNoMenuDinamico *> lCaminho;
    for (TNoMenuDinamico *n = pFolha; n && n->Pai; n = n->Pai)
        lCaminho.prepend(n);
    for (TNoMenuDinamico *f : lCaminho) {
        // Mirrored nodes and nodes that got their item from an earlier entry are passed over, so a
        // submenu shared by two entries is created once.
        if (!f->Novo || f->Item)
            continue;
        auto *m = new TMenuItem(pForm);
        m->setProperty(kItemDinamico, true);
        try {
            m->SetCaption(f->Caption);
            // A node without a report ID is a submenu on the way: it gets a caption but no tag,
            // name or click.
            if (f->RelatorioID != 0) {
                m->SetTag(f->RelatorioID);
                m->SetName(QStringLiteral("_%1_MenuDinamico").arg(f->RelatorioID));
                m->OnClick = [](QObject *s) { TOtr_RelatorioDinamicoMenu::MenuRelatorioClick(s); };
                m->SetEnabled(f->Habilitado);
            }
            // Parents come before children in lCaminho, so a parent's item exists by now. Just the
            // root has none, and its children go straight onto the bar.
            if (auto *p = static_cast<TMenuItem *>(f->Pai->Item))
                p->Add(m);
            else
                pMenu->Add(m);
        } catch (const Exception &) {
            // The node does not point to m yet, so deleting it leaves nothing dangling in the
            // tree. Items finished earlier stay in the menu with their mark, and the next build
            // removes them.
            delete m;
            throw TExceptionErroInterno(QStringLiteral("Erro ao criar menu dinâmico.\rNavegação: ") + pNavegacao +
                                        QStringLiteral("\rMenu: ") + f->Caption +
                                        QStringLiteral("\rContate a Zelnar Sistemas."));
        }
        f->Item = m;
    }
}

}  // namespace

void TOtr_RelatorioDinamicoMenu::MenuDinamico(TForm *pForm, TMainMenu *pMainMenu, bool pZelnar)
{
    if (!pForm || !pMainMenu)
        return;
    // The empty list still goes through MontarMenu, so items of an earlier build disappear. The
    // empty function is not called, as there is no entry to ask about.
    if (!TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio()) {
        MontarMenu(pForm, pMainMenu, {}, {});
        return;
    }
    // Entries often share a module: each is looked up once per build.
    QHash<QString, bool> lPermissoes;
    const auto lPermitido = [&lPermissoes](const TSysRelatorio &r) {
        const auto i = lPermissoes.constFind(r.PERMISSAO_MODULO);
        if (i != lPermissoes.constEnd())
            return i.value();
        // Any level other than SysPerc_Nao enables the item; the click applies the stricter
        // Permissao check.
        const bool b = TPZ_ControleUsuario::PermissaoTipo(TPZ_ControleUsuario::ProcuraModulo(r.PERMISSAO_MODULO)) !=
                       SysPerc_Nao;
        lPermissoes.insert(r.PERMISSAO_MODULO, b);
        return b;
    };
    MontarMenu(pForm, pMainMenu, TOtr_RelatorioDinamico::getInstance()->EntradasMenu(pZelnar), lPermitido);
}

void TOtr_RelatorioDinamicoMenu::MontarMenu(TForm *pForm, TMainMenu *pMainMenu,
                                            const std::vector<TSysRelatorio> &pEntradas,
                                            const std::function<bool(const TSysRelatorio &)> &pPermitido)
{
    // An item takes its children along: each is taken once, while it still exists.
    QList<QPointer<TMenuItem>> lAnteriores;
    for (TMenuItem *m : pForm->ComponentsOf<TMenuItem>())
        if (m->property(kItemDinamico).toBool())
            lAnteriores << m;
    // The list is complete before the first delete. When a submenu takes its children with it,
    // their QPointers turn null, and deleting null does nothing.
    for (const QPointer<TMenuItem> &m : lAnteriores)
        delete m.data();
    // The mirror is taken after the deletions, so no node points to an item that is gone.
    TNoMenuDinamico lRaiz;
    for (int i = 0; i < pMainMenu->Count(); ++i) {
        TMenuItem *m = pMainMenu->Items(i);
        Espelhar(lRaiz.Adicionar(QString(m->Caption()).remove(QLatin1Char('&')), m), m);
    }
    TCaminhoMenuDinamico lCaminho(TEstiloMenuDinamico::Classico, GSysCfg()->Geral()->CodigoMenuUtiliza);
    for (const TSysRelatorio &r : pEntradas)
        Criar(pForm, pMainMenu, lCaminho.Adicionar(lRaiz, r, pPermitido), r.NAVEGACAO_MENU);
}

void TOtr_RelatorioDinamicoMenu::MenuRelatorioClick(QObject *Sender)
{
    auto *lItem = qobject_cast<TMenuItem *>(Sender);
    if (!lItem)
        return;
    const qint32 lId = qint32(lItem->Tag());
    const TSysRelatorio r = TOtr_RelatorioDinamico::getInstance()->GetSysRelatorio(lId);
    const QString lContate = QStringLiteral("\rContate a Zelnar Sistemas.");
    // An ID of 0 in the returned record means that no entry was found.
    if (r.ID == 0)
        throw TExceptionErroInterno(QStringLiteral("Relatório dinâmico não encontrado.\rID: ") + QString::number(lId) +
                                    lContate);
    if (r.FK_RELATORIO_ITEM == 0)
        throw TExceptionErroInterno(QStringLiteral("Relatorio não possui FK_RELATORIO_ITEM.\rID: ") +
                                    QString::number(lId) + lContate);
    // A blank or unknown module raises before the permission is asked, so a badly registered entry
    // is reported as such and not as a denied one.
    const TSysModulo m = TPZ_ControleUsuario::ProcuraModulo(r.PERMISSAO_MODULO);
    if (r.PERMISSAO_MODULO.trimmed().isEmpty() || m.Modulo().isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Modulo do relatório dinâmico não encontrado.\rModulo: ") +
                                    r.PERMISSAO_MODULO + lContate);
    if (!TPZ_ControleUsuario::Permissao(m)) {
        TPZ_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    ExibirFormRelatorio(AbrirFormRelatorio(r));
}

TForm *TOtr_RelatorioDinamicoMenu::AbrirFormRelatorio(const TSysRelatorio &pSysRelatorio)
{
    // The name is the key that keeps one screen per entry: ID 12 gives ifSysRelatorio_12. The
    // owner searched here must be the one CriarFormRelatorio uses, or an open screen would not be
    // found.
    const QString lNome = QStringLiteral("ifSysRelatorio_%1").arg(pSysRelatorio.ID);
    TComponent *lDono = Application().MainForm() ? static_cast<TComponent *>(Application().MainForm()) : &Application();
    if (auto *f = dynamic_cast<TForm *>(lDono->FindComponent(lNome)))
        return f;
    return CriarFormRelatorio(pSysRelatorio, lNome);
}

TForm *TOtr_RelatorioDinamicoMenu::CriarFormRelatorio(const TSysRelatorio &pSysRelatorio, const QString &pNome)
{
    TForm *lMain = Application().MainForm();
    auto *f = TComponent::Create<TfRel_FiltroDinamico>(lMain ? static_cast<TComponent *>(lMain) : &Application());
    try {
        f->SetName(pNome);
        f->SetCaption(TOtr_RelatorioDinamicoUtils::FormatarDescricao(pSysRelatorio.DESCRICAO));
        auto *c = new TConfig(f);
        c->SetName(QStringLiteral("ConfigRelatorioDinamico"));
        // The entry and its filters are in the configuration before MontarFiltros builds the
        // screen from them.
        c->FSysRelatorio = pSysRelatorio;
        TOtr_RelatorioDinamico::CarregarFiltros(c, pSysRelatorio);
        f->MontarFiltros();
        // Mouse and keyboard events are held back, so a click cannot start another opening while
        // this one is halfway.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TForm *lRef = f;
        TPZ_Interface::CreateForm(TFormClass::Of<TfRel_FiltroDinamico>(), lRef, wsMaximized,
                                  lMain ? FSw_MdiChild : FSw_Normal, nullptr);
    } catch (...) {
        // A half-built form left alive would keep its name, and the next click would find it and
        // show it.
        delete f;
        throw;
    }
    return f;
}

void TOtr_RelatorioDinamicoMenu::ExibirFormRelatorio(TForm *pForm)
{
    // The cast gives null both without a main form and with one that lacks the interface, so both
    // cases raise.
    auto *lMain = dynamic_cast<IMainForm *>(Application().MainForm());
    if (!lMain)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm)"));
    TForm *lVariavel = pForm;
    lMain->AddFormLista(&lVariavel);
    lMain->SetActiveClose(&lVariavel);
    TPZ_Interface::FixAllIconPosition(pForm);
    pForm->Show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
