#pragma once
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "TComponent.h"
#include "TDataSet.h"

class TCad_ModulosPermissao;
class TCad_UsuarioModulo;
class TCad_UsuarioPerfilModulos;

// One node of a permission tree: type (level 0), group, subgroup, module (3) and
// a module shown under another (4). Cells 1 to 4 hold the icons of access, new,
// edit and delete: 1 allowed, 2 denied, 3 with the administrator's login, 4 not
// applicable (0: empty).
struct TNoPermissao {
    QString Caption;
    int Nivel = 0;
    std::array<int, 5> Celulas{};
    TNoPermissao *Pai = nullptr;
    std::vector<std::unique_ptr<TNoPermissao>> Filhos;
};

// The tree the permission screens show, as data: the screens draw it and hand
// clicks back by node and column, so the rules run without widgets.
class TArvorePermissoes {
public:
    void Clear();
    TNoPermissao *AddRaiz(const QString &pCaption);
    TNoPermissao *AddFilho(TNoPermissao *pPai, const QString &pCaption);
    const std::vector<std::unique_ptr<TNoPermissao>> &Raizes() const { return FRaizes; }
    // Depth first: top-level nodes in order, each node's children in order.
    void Percorrer(const std::function<void(TNoPermissao *)> &pVisitar) const;
    int Contar() const;
    // Set when a filter asked for every node open.
    bool Expandida = false;
    // After every change of nodes or cells, for the view.
    std::function<void()> OnAlterada;
    void Alterada() const
    {
        if (OnAlterada)
            OnAlterada();
    }

private:
    std::vector<std::unique_ptr<TNoPermissao>> FRaizes;
};

// Names of types, groups and subgroups as the trees show them.
QString NomeTipoModulo(int pTipo);
QString NomeGrupoModulo(int pGrupo);
QString NomeSubGrupoModulo(int pSubGrupo);
// Whether a module with PERMISSAO_MODULO pPermissaoModulo has cell pCelula (2 new, 3 edit, 4 delete).
bool ModuloTemPermissao(int pPermissaoModulo, int pCelula);

// The tree operations over the module rows of one user (TOtr_Permissoes) or one
// profile (TOtr_PermissoesPerfil): fill it, cycle a cell on a click, set one
// value on every shown module, and write the module nodes back into the rows.
class TOtr_PermissoesBase : public TComponent {
public:
    using TComponent::TComponent;

    // pFiltroSistema: an edition 0 to 64, or 65 for all.
    void CarregarTreeList(TArvorePermissoes &pTreeList, TCad_ModulosPermissao *pEntidade, const QString &pFiltro,
                          int pFiltroSistema);
    // pState: the state of the owner's record set; nothing changes outside edit or insert.
    void OnClickNextPermissao(TArvorePermissoes &pTreeList, TNoPermissao *pNo, int pColuna, TDataSetState pState,
                              TCad_ModulosPermissao *pEntidade);
    void SetPermissaoTreeList(TArvorePermissoes &pTreeList, int pPermissaoTipo, TCad_ModulosPermissao *pEntidade);
    void GravarTreeList(TArvorePermissoes &pTreeList, TCad_ModulosPermissao *pEntidade);

    // The icon of a stored right.
    virtual int ValorExibido(int pPermissao) const = 0;

protected:
    // Whether a click may change the rows (the user side also asks the user).
    virtual bool AceitaClique(TCad_ModulosPermissao *pEntidade) const = 0;

private:
    void Localizar(TCad_ModulosPermissao *pEntidade, const QString &pCaption);
    void GravarDireitos(TCad_ModulosPermissao *pEntidade, TNoPermissao *pNo, int pValor);
};

class TOtr_Permissoes : public TOtr_PermissoesBase {
public:
    using TOtr_PermissoesBase::TOtr_PermissoesBase;

    // The user type edited: clicks change nothing for an administrator.
    int UsuarioTipo = 0;
    // Every right of every row: all allowed for an administrator (1), all denied otherwise.
    static void SetAllPermissoes(int pUsuarioTipo, TCad_UsuarioModulo *pEntidade);
    int ValorExibido(int pPermissao) const override { return pPermissao + 1; }

protected:
    bool AceitaClique(TCad_ModulosPermissao *pEntidade) const override;
};

class TOtr_PermissoesPerfil : public TOtr_PermissoesBase {
public:
    using TOtr_PermissoesBase::TOtr_PermissoesBase;

    // The cells only: the rows follow at GravarTreeList.
    static void SetAllPermissoes(TArvorePermissoes &pTreeList, int pUsuarioTipo);
    int ValorExibido(int pPermissao) const override { return pPermissao >= 0 && pPermissao <= 2 ? pPermissao + 1 : 2; }

protected:
    bool AceitaClique(TCad_ModulosPermissao *) const override { return true; }
};
