/*
 * Puts the order fixture into a state where the logged user is an ordinary one without two sale
 * permissions, so that locks and rules act on it. SetUp saves the current user, changes it,
 * captures notices in a list and then installs the rules and locks; TearDown undoes the global
 * parts before the base fixture goes down. Tests grant a permission, add stock, open an item and
 * run the step under test through a wrapper that turns its exception into text.
 */
#pragma once
#include <QAbstractButton>
#include <QApplication>

#include "BasePedido.h"
#include "Exception.h"
#include "RespostasDialogos.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/forms/TfOtr_TravasVenda.h"
#include "pedido/uTRegrasVenda.h"
#include "uT_ModulosSistema.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

// Clicks a button of the window that just opened; the visible buttons it had are kept.
inline RespostasDialogos::TAcao Clicar(const char *pBotao, QStringList *pVisiveis = nullptr)
{
    return [pBotao, pVisiveis](QWidget *w) {
        // The names are taken before the click, since the click may close the window or change
        // which buttons show.
        if (pVisiveis)
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (b->isVisible())
                    *pVisiveis << b->objectName();
        if (auto *b = w->findChild<QAbstractButton *>(QString::fromUtf8(pBotao)))
            b->click();
    };
}

// The logged user 1, an ordinary user, over the order fixture; the locks and
// the sale rules are those the program installs.
class TravasDeVenda : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        Executar(QString::fromUtf8("update or insert into SYS_USUARIO (ID, NOME) values (1, 'OPERADOR') matching (ID)"));
        FUsuario = *DadosGerais->UsuarioAtual();
        DadosGerais->UsuarioAtual()->ID = 1;
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
        TSysCfgUsuarios *u = GSysCfg()->Usuario(1);
        u->Loaded = true;
        u->UsuarioTipo = UsTp_Usuario;
        Permitir(Modulo_FuncVendeAbaixoMinimo, SysPerc_Nao);
        Permitir(Modulo_FuncLiberaVendaSemEstoqueComPermissao, SysPerc_Nao);
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        InstalarRegrasVenda();
        InstalarTravasVenda();
    }
    void TearDown() override
    {
        // These are global and outlive the test; the notice callback also holds this fixture's
        // pointer.
        RegrasVenda() = TRegrasVenda{};
        TPortaMensagem::SetAvisar({});
        *DadosGerais->UsuarioAtual() = FUsuario;
        BasePedido::TearDown();
    }
    void Permitir(const TSysModulo &pModulo, TSysPermicao pTipo)
    {
        GSysCfg()->Usuario(1)->PermissaoLista[TPZ_ControleUsuario::Maiusculo(pModulo.Modulo())].Acesso = pTipo;
    }
    TSysCfgGeralVenda *V() { return GSysCfg()->Geral()->Venda(); }
    // Stock of product pProduto in company 21, by a settled purchase.
    void Estoque(double pQuantidade, int pProduto = 101)
    {
        // Static, so IDs keep rising from 901 across calls; the order and its single item share
        // the number.
        static int lId = 900;
        ++lId;
        Executar(QString::fromUtf8("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (%1, 21, 31, 3, 2)").arg(lId));
        Executar(QString::fromUtf8("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (%1, %1, %2, %3)")
                     .arg(lId)
                     .arg(pProduto)
                     .arg(pQuantidade));
    }
    // An open item of pQuantidade at pUnitario.
    void Abrir(double pQuantidade, double pUnitario, int pProduto = 101)
    {
        // The item is left unposted, so the caller can still change it before calling Gravar.
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
        I("QUANTIDADE")->SetAsFloat(pQuantidade);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
    }
    QString Erro(const std::function<void()> &pAcao)
    {
        // Empty text means the action went through; an abort gives a fixed text instead of its own
        // message.
        try {
            pAcao();
            return QString();
        } catch (const EAbort &) {
            return QStringLiteral("(abortado)");
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    QStringList Avisos;
    TUsuarioVO FUsuario;
};

