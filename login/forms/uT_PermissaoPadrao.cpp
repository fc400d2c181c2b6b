#include "login/forms/uT_PermissaoPadrao.h"

#include "login/bPZ_ControleUsuario.h"
#include "bPZ_Mensagem.h"
#include "enums/TPermissaoTipo.h"
#include "enums/TSysPermicao.h"

namespace {

struct TListas {
    const std::vector<TSysModulo> *Modulos = nullptr;
    const QStringList *Excecoes = nullptr;
};
TListas &Listas()
{
    static TListas l;
    return l;
}

void Guardar(TButton *pBotao, TNotifyEvent &pOriginal, const QString &pClasse, TPermissaoTipo pTipo)
{
    if (!pBotao)
        return;
    pOriginal = pBotao->OnClick;
    pBotao->OnClick = [pClasse, pTipo, lOriginal = pOriginal](QObject *Sender) {
        const TSysModulo lModulo = TPZ_ControleUsuario::ProcuraModulo(pClasse, *Listas().Modulos);
        // An authorising login may be asked (SysPerc_Login); the super-administrator shortcut is not taken.
        if (!TPZ_ControleUsuario::Permissao(lModulo, pTipo)) {
            TPZ_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
            return;
        }
        if (lOriginal)
            lOriginal(Sender);
    };
}

} // namespace

void TPermissaoPadrao::INICIALIZAR()
{
    Listas() = {};
}

void TPermissaoPadrao::CopiarModulos(const std::vector<TSysModulo> *pModulos, const QStringList *pModulosExcecoes)
{
    Listas() = {pModulos, pModulosExcecoes};
}

bool TPermissaoPadrao::Copiados()
{
    return Listas().Modulos && Listas().Excecoes;
}

const QStringList &TPermissaoPadrao::ExcecoesDoGuarda()
{
    static const QStringList l = [] {
        QStringList r = ModulosExcecoes();
        r.removeAll(QStringLiteral("TfRel_VisualizadorDinamico"));
        r.removeAll(QStringLiteral("TfOtr_SQLDML"));
        return r;
    }();
    return l;
}

TPermissaoPadrao::TPermissaoPadrao(TComponent *AOwner, TButton *pBtn_Novo, TButton *pBtn_Editar,
                                   TButton *pBtn_Excluir, const QString &pClassName)
    : TObjectComponent(AOwner), FClassName(pClassName)
{
    SetName(QStringLiteral("PermissaoPadrao"));
    if (!Copiados())
        return;
    if (Listas().Excecoes->contains(FClassName, Qt::CaseInsensitive))
        return;
    bool lConhecido = Listas().Modulos->empty();
    if (!lConhecido) {
        try {
            TPZ_ControleUsuario::ProcuraModulo(FClassName, *Listas().Modulos);
            lConhecido = true;
        } catch (...) {
            lConhecido = false;
        }
    }
    if (!lConhecido)
        return;
    Guardar(pBtn_Novo, FNovoOriginal, FClassName, TPrmssTp_Novo);
    Guardar(pBtn_Editar, FEditarOriginal, FClassName, TPrmssTp_Editar);
    Guardar(pBtn_Excluir, FExcluirOriginal, FClassName, TPrmssTp_Excluir);
    FProtegido = true;
}

TPermissaoPadrao *TPermissaoPadrao::Garantir(TComponent *pForm, TButton *pBtn_Novo, TButton *pBtn_Editar,
                                             TButton *pBtn_Excluir)
{
    if (!Copiados() || !pForm)
        return nullptr;
    for (TComponent *c : pForm->ComponentList())
        if (auto *g = dynamic_cast<TPermissaoPadrao *>(c))
            return g;
    return new TPermissaoPadrao(pForm, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pForm->ClassName());
}
