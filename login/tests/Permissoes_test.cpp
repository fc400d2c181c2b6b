#include <gtest/gtest.h>

#include "BaseLogin.h"
#include "TAbsDtSet.h"
#include "login/TCad_Usuario.h"
#include "login/TCad_UsuarioModulo.h"
#include "login/TCad_UsuarioPerfil.h"
#include "login/TCns_Usuario.h"
#include "login/uTOtr_CopiaPermissoes.h"
#include "login/uTOtr_Permissoes.h"
#include "testkit/tela/BaseTela.h"
#include "uT_CRC32String.h"
#include "enums/TProgressOperacao.h"

// Module rights of users and profiles on a real database: completing the rows,
// the trees over them, the click cycle, saving back and copying.

namespace {

class DireitosModulos : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("delete from SYS_USUARIO_MODULO"));
        Executar(QStringLiteral("delete from SYS_USUARIO_PERFIL_ITEM"));
        Executar(QStringLiteral("delete from SYS_MODULO"));
        // Parâmetros has every right; Tipo de Pedido access and edit; a function access only,
        // shown under Parâmetros too; a module without a group is never shown.
        Modulo(1, "TfCfg_Parametro", "Parâmetros", 1, 5, 0, "[4]", 1, "");
        Modulo(2, "TfCfg_TipoPedido", "Tipo de Pedido", 1, 5, 0, "[0][4]", 5, "");
        Modulo(3, "FuncAlterarParametro", "Alterar parâmetro", 2, 7, 13, "[4]", 0, "TfCfg_Parametro");
        Modulo(4, "TfSemGrupo", "Sem grupo", 1, -1, 0, "[4]", 1, "");
        FUsuario = NovoUsuario(QStringLiteral("VENDEDOR"), QStringLiteral("SENHA123"), 0);
        FAdmin = NovoUsuario(QStringLiteral("GERENTE"), QStringLiteral("SENHA123"), 1);
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (7, 'VENDAS')"));
    }
    void Modulo(int pId, const char *pModulo, const char *pDescricao, int pTipo, int pGrupo, int pSub,
                const char *pSistema, int pPermissaoModulo, const char *pReferencias)
    {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                                         "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) values (:ID, :M, :D, :T, :G, :S, "
                                         ":SIS, :PM, :R)"),
                          {Variant(pId), Variant(QString::fromUtf8(pModulo)), Variant(QString::fromUtf8(pDescricao)),
                           Variant(pTipo), pGrupo < 0 ? Variant::Null() : Variant(pGrupo), Variant(pSub),
                           Variant(QString::fromUtf8(pSistema)), Variant(pPermissaoModulo),
                           Variant(QString::fromUtf8(pReferencias))});
    }
    QString Direitos(const char *pTabela, const char *pDono, int pId, int pModulo)
    {
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR from %1 "
                                       "where %2 = %3 and FK_MODULO = %4")
                            .arg(QLatin1String(pTabela), QLatin1String(pDono))
                            .arg(pId)
                            .arg(pModulo));
        q.Open();
        QString r = q.Eof() ? QStringLiteral("-") : QString();
        for (int i = 0; !q.Eof() && i < 4; ++i)
            r += q.Field(i).AsString();
        q.Close();
        t.Commit();
        return r;
    }
    static TNoPermissao *Procurar(TArvorePermissoes &a, const QString &pInicio, int pNivel = 3)
    {
        TNoPermissao *r = nullptr;
        a.Percorrer([&](TNoPermissao *n) {
            if (!r && n->Nivel == pNivel && n->Caption.startsWith(pInicio))
                r = n;
        });
        return r;
    }
    int FUsuario = 0;
    int FAdmin = 0;
};

TEST_F(DireitosModulos, NovoAdministradorRecebeZeroNosQuatroDireitosENovoUsuarioUm)
{
    int lMostrados = 0;
    TOtr_AtualizaUsuarioModulos a;
    a.OnProgress = [&](QObject *, const QString &, int, int, TProgressOperacao o) { lMostrados += o == ProgressOp_Show; };
    a.Execute(FAdmin);
    a.Execute(FUsuario);
    for (int m : {1, 2, 3, 4}) {
        EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FAdmin, m), QStringLiteral("0000")) << m;
        EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, m), QStringLiteral("1111")) << m;
    }
    TOtr_AtualizaPerfilModulos p;
    p.Execute(7);
    EXPECT_EQ(Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", 7, 2), QStringLiteral("1111"));
    // Complete already: nothing more is inserted and no progress is shown.
    a.Execute(FUsuario);
    EXPECT_EQ(lMostrados, 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO_MODULO where FK_USUARIO = %1").arg(FUsuario)).AsInteger(), 4);
}

class ArvoreUsuario : public DireitosModulos {
protected:
    void SetUp() override
    {
        DireitosModulos::SetUp();
        if (HasFatalFailure())
            return;
        TOtr_AtualizaUsuarioModulos().Execute(FUsuario);
        Usuario.reset(TBase::Create<TCad_Usuario>(nullptr));
        Modulos = TBase::Create<TCad_UsuarioModulo>(Usuario.get());
        Usuario->LoadFromDB({Variant(FUsuario)});
        Modulos->LoadFromDB({Variant(FUsuario)});
    }
    std::unique_ptr<TCad_Usuario> Usuario;
    TCad_UsuarioModulo *Modulos = nullptr;
    TOtr_Permissoes Op;
    TArvorePermissoes Arvore;
};

TEST_F(ArvoreUsuario, ArvorePorTipoGrupoSubgrupoComAsSubPermissoes)
{
    EXPECT_EQ(Modulos->DtSet()->RecordCount(), 3);  // the module without a group is not loaded
    Op.CarregarTreeList(Arvore, Modulos, QString(), 65);
    ASSERT_EQ(Arvore.Raizes().size(), 2u);
    EXPECT_EQ(Arvore.Raizes()[0]->Caption, QStringLiteral("Acesso a tela"));
    EXPECT_EQ(Arvore.Raizes()[0]->Filhos[0]->Caption, QStringLiteral("Configuracao"));
    TNoPermissao *p = Procurar(Arvore, QStringLiteral("Parâmetros"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Caption, QStringLiteral("Parâmetros - [Zelnar]  - ") + CodigoModulo(QStringLiteral("TfCfg_Parametro")));
    EXPECT_EQ(p->Celulas, (std::array<int, 5>{0, 2, 2, 2, 2}));
    ASSERT_EQ(p->Filhos.size(), 1u);
    EXPECT_TRUE(p->Filhos[0]->Caption.startsWith(QStringLiteral("Alterar parâmetro")));
    EXPECT_EQ(p->Filhos[0]->Celulas, (std::array<int, 5>{0, 2, 4, 4, 4}));
    // Access and edit only: new and delete do not apply.
    EXPECT_EQ(Procurar(Arvore, QStringLiteral("Tipo de Pedido"))->Celulas, (std::array<int, 5>{0, 2, 4, 2, 4}));
    // The edition filter hides a module but keeps its copy under another one.
    Op.CarregarTreeList(Arvore, Modulos, QString(), 0);
    EXPECT_EQ(Procurar(Arvore, QStringLiteral("Parâmetros")), nullptr);
    EXPECT_NE(Procurar(Arvore, QStringLiteral("Tipo de Pedido")), nullptr);
    // The text filter finds the module code in any case, and opens the tree.
    Op.CarregarTreeList(Arvore, Modulos, CodigoModulo(QStringLiteral("TfCfg_TipoPedido")).toLower(), 65);
    EXPECT_TRUE(Arvore.Expandida);
    EXPECT_EQ(Arvore.Contar(), 4);
}

TEST_F(ArvoreUsuario, CliquesCiclamPermitidoNegadoLoginPermitido)
{
    Op.CarregarTreeList(Arvore, Modulos, QString(), 65);
    TNoPermissao *p = Procurar(Arvore, QStringLiteral("Tipo de Pedido"));
    Usuario->Editar();
    // Denied -> login -> allowed -> denied: the cycle by the icon shown.
    std::vector<std::array<int, 5>> lCelulas;
    std::vector<QString> lDireitos;
    for (int i = 0; i < 3; ++i) {
        Op.OnClickNextPermissao(Arvore, p, 1, Usuario->DtSet()->State(), Modulos);
        lCelulas.push_back(p->Celulas);
        lDireitos.push_back(Modulos->Campo(QStringLiteral("PERMISSAO"))->AsString()
                            + Modulos->Campo(QStringLiteral("PERMISSAO_NOVO"))->AsString()
                            + Modulos->Campo(QStringLiteral("PERMISSAO_EDITAR"))->AsString()
                            + Modulos->Campo(QStringLiteral("PERMISSAO_EXCLUIR"))->AsString());
    }
    EXPECT_EQ(lCelulas, (std::vector<std::array<int, 5>>{{0, 3, 4, 3, 4}, {0, 1, 4, 1, 4}, {0, 2, 4, 2, 4}}));
    EXPECT_EQ(lDireitos, (std::vector<QString>{"2323", "0303", "1313"}));
    // A "Não se Aplica" cell is never clicked.
    Op.OnClickNextPermissao(Arvore, p, 2, Usuario->DtSet()->State(), Modulos);
    EXPECT_EQ(p->Celulas[2], 4);
    // The copy under another module follows its module.
    TNoPermissao *f = Procurar(Arvore, QStringLiteral("Alterar parâmetro"));
    Op.OnClickNextPermissao(Arvore, f, 1, Usuario->DtSet()->State(), Modulos);
    EXPECT_EQ(Procurar(Arvore, QStringLiteral("Alterar parâmetro"), 4)->Celulas[1], 3);
    Usuario->Gravar();
    Usuario->SendToDB();
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 2), QStringLiteral("1313"));
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 3), QStringLiteral("2333"));
}

struct CasoClique {
    const char *nome;
    int tipo;          // the user type on the screen
    bool comPerfil;
    bool emEdicao;
};
class CliqueRecusado : public ArvoreUsuario, public testing::WithParamInterface<CasoClique> {};

TEST_P(CliqueRecusado, NadaMuda)
{
    if (GetParam().comPerfil)
        Executar(QStringLiteral("update SYS_USUARIO set FK_USUARIO_PERFIL = 7 where ID = %1").arg(FUsuario));
    Usuario->LoadFromDB({Variant(FUsuario)});
    Op.UsuarioTipo = GetParam().tipo;
    Op.CarregarTreeList(Arvore, Modulos, QString(), 65);
    if (GetParam().emEdicao)
        Usuario->Editar();
    TNoPermissao *p = Procurar(Arvore, QStringLiteral("Parâmetros"));
    Op.OnClickNextPermissao(Arvore, p, 1, Usuario->DtSet()->State(), Modulos);
    EXPECT_EQ(p->Celulas[1], 2);
    if (GetParam().emEdicao)
        Usuario->Cancelar();
}

const CasoClique kRecusados[] = {
    {"administrador", 1, false, true},
    {"usuario_de_perfil", 0, true, true},
    {"fora_de_edicao", 0, false, false},
};
INSTANTIATE_TEST_SUITE_P(DireitosModulos, CliqueRecusado, testing::ValuesIn(kRecusados),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ArvoreUsuario, TodosNegadosPelaLegendaEGravarTrazNaoSeAplicaDeVolta)
{
    TOtr_Permissoes::SetAllPermissoes(1, Modulos);  // administrator: everything allowed, all four
    Op.CarregarTreeList(Arvore, Modulos, QString(), 65);
    Usuario->Editar();
    Op.GravarTreeList(Arvore, Modulos);
    Usuario->Gravar();
    Usuario->SendToDB();
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 2), QStringLiteral("0303"));
    Usuario->Editar();
    Op.SetPermissaoTreeList(Arvore, 2, Modulos);
    Usuario->Gravar();
    Usuario->SendToDB();
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 1), QStringLiteral("2222"));
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 2), QStringLiteral("2323"));
}

// A stored "Não se Aplica" shows "Negado" on a profile's tree; saving the profile untouched keeps it.
TEST_F(DireitosModulos, PerfilGravadoMantemNaoSeAplicaGuardado)
{
    TOtr_AtualizaPerfilModulos().Execute(7);
    Executar(QStringLiteral("update SYS_USUARIO_PERFIL_ITEM set PERMISSAO = 3 where FK_MODULO = 2"));
    std::unique_ptr<TCad_UsuarioPerfil> lPerfil(TBase::Create<TCad_UsuarioPerfil>(nullptr));
    auto *lModulos = TBase::Create<TCad_UsuarioPerfilModulos>(lPerfil.get());
    lPerfil->LoadFromDB({Variant(7)});
    lModulos->LoadFromDB({Variant(7)});
    TOtr_PermissoesPerfil op;
    TArvorePermissoes a;
    op.CarregarTreeList(a, lModulos, QString(), 65);
    TNoPermissao *n = Procurar(a, QStringLiteral("Tipo de Pedido"));
    EXPECT_EQ(n->Celulas[1], 2);
    lPerfil->Editar();
    op.GravarTreeList(a, lModulos);
    lPerfil->Gravar();
    lPerfil->SendToDB();
    EXPECT_EQ(Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", 7, 2), QStringLiteral("3313"));
    // Clicked, it takes the next value as any denied cell does.
    lPerfil->Editar();
    op.OnClickNextPermissao(a, n, 1, lPerfil->DtSet()->State(), lModulos);
    op.GravarTreeList(a, lModulos);
    lPerfil->Gravar();
    lPerfil->SendToDB();
    EXPECT_EQ(Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", 7, 2), QStringLiteral("2323"));
}

TEST_F(DireitosModulos, CopiaDeUsuarioTrazDireitosPerfilETipoNumaSoGravacao)
{
    TOtr_AtualizaUsuarioModulos().Execute(FAdmin);
    TOtr_AtualizaUsuarioModulos().Execute(FUsuario);
    Executar(QStringLiteral("update SYS_USUARIO set FK_USUARIO_PERFIL = 7 where ID = %1").arg(FAdmin));
    std::unique_ptr<TCad_Usuario> u(TBase::Create<TCad_Usuario>(nullptr));
    auto *m = TBase::Create<TCad_UsuarioModulo>(u.get());
    u->LoadFromDB({Variant(FUsuario)});
    m->LoadFromDB({Variant(FUsuario)});
    TOtr_CopiaPermissoes c;
    c.FUsuarioID = FUsuario;
    c.FCad_UsuarioAtual = u.get();
    c.FCad_ModuloAtual = m;
    c.FUsuarioIDSelecionado = FAdmin;
    c.Executar();
    EXPECT_EQ(Valor(QStringLiteral("select FK_USUARIO_PERFIL from SYS_USUARIO where ID = %1").arg(FUsuario)).AsInteger(), 7);
    EXPECT_EQ(Valor(QStringLiteral("select TIPO from SYS_USUARIO where ID = %1").arg(FUsuario)).AsInteger(), 1);
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 1), QStringLiteral("0000"));
    // The three shown modules copied; the row of the module no tree shows is left alone.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO_MODULO where FK_USUARIO = %1").arg(FUsuario)).AsInteger(), 4);
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FUsuario, 4), QStringLiteral("1111"));
    // No key: refused before anything changes.
    c.FUsuarioID = 0;
    EXPECT_EQ(Mensagem([&] { c.Executar(); }), QStringLiteral("Usuário Inexistente!"));
}

TEST_F(DireitosModulos, PesquisaDePerfisPorPalavrasComOuSemSeparador)
{
    Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (12, 'CAIXA')"));
    Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (13, 'ESTOQUE 12')"));
    Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (14, 'COMPRAS')"));
    std::unique_ptr<TCns_UsuarioPerfil> c(TBase::Create<TCns_UsuarioPerfil>(nullptr));
    const auto lIds = [&](const QString &pTexto) {
        c->FiltroPadrao = pTexto;
        c->Abrir();
        QList<int> r;
        for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
            r << c->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
        c->Fechar();
        return r;
    };
    EXPECT_EQ(lIds(QStringLiteral("12")), (QList<int>{12, 13}));
    EXPECT_EQ(lIds(QStringLiteral("vendas OU caixa")), (QList<int>{7, 12}));
    EXPECT_EQ(lIds(QStringLiteral("' or 1=1 --")), QList<int>{});
}

}  // namespace
