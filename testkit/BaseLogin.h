#pragma once
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "BaseTemporaria.h"
#include "RespostasDialogos.h"
#include "TextoDialogo.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "uT_ConfiguracaoInicial.h"
#include <QTemporaryDir>
#include "login/uT_LoginSecundario.h"
#include "login/uT_SenhaUsuario.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"

// A new database from the schema as the default database of the test thread,
// the configuration tree on it, and the installation keys the credentials need.
class BaseLogin : public BaseTemporaria {
protected:
    void SetUp() override
    {
        qputenv("ZELNAR_CHAVE_SENHA_USUARIO", "chave-de-codigo-teste");
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        BaseTemporaria::SetUp();
        // The rules ask and warn through the message port; the program fills it
        // with the interface's dialogs at start, and so do these tests.
        TPZ_Interface::InstalarPortaMensagem();
        TSysCfgGlobals::INICIALIZAR();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        DadosGerais->UsuarioAtual()->ID = 0;
        DadosGerais->UsuarioAtual()->OldID = 0;
        TCfcDatabase lBase;
        lBase.Alias = QStringLiteral("Local");
        lBase.Path = Conexao().Alias;
        lBase.TerminalPath = FTerminal.path();
        BasesDados = {lBase};
        DadosGerais->SetIndexBase(0);
        // The tree the permission checks read the users' rights from.
        GSysCfgLoader()->Load(GSysCfg());
    }
    void TearDown() override
    {
        T_LoginSecundario::SetImplementacao({}, {}, {});
        TSysCfgGlobals::FINALIZAR();
        BasesDados.clear();
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    QTemporaryDir FTerminal;
    // A user in the current scheme; returns its ID.
    int NovoUsuario(const QString &pNome, const QString &pSenha, int pTipo = 0, int pStatus = 0,
                    const QString &pCodigo = QString())
    {
        const int lId = Valor(QStringLiteral("select gen_id(GEN_SYS_USUARIO, 1) from rdb$database")).AsInteger();
        const QString lSalt = TSenhaUsuario::NovoSalt();
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_USUARIO (ID, NOME, NEW_SENHA, NEW_SALT, NEW_TIPO_SENHA, TIPO, STATUS, "
                                         "NEW_CODIGO_VALIDACAO) values (:ID, :NOME, :S, :SALT, 1, :TIPO, :STATUS, :COD)"),
                          {Variant(lId), Variant(pNome), Variant(TSenhaUsuario::Hash(pSenha, lSalt)), Variant(lSalt),
                           Variant(pTipo), Variant(pStatus),
                           pCodigo.isEmpty() ? Variant::Null() : Variant(TSenhaUsuario::HashCodigo(pCodigo))});
        return lId;
    }
    // The user's right to a module of SYS_MODULO by its name (PERMISSAO holds a
    // TSysPermicao: 0 yes, 1 no); the rights to add, edit and delete stay refused.
    void PermissaoModulo(int pUsuario, const QString &pModulo, int pPermissao)
    {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, "
                                         "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select "
                                         "gen_id(GEN_SYS_USUARIO_MUDULO, 1), :U, ID, :P, 0, 0, 0 from SYS_MODULO "
                                         "where MODULO = :M"),
                          {Variant(pUsuario), Variant(pPermissao), Variant(pModulo)});
    }
};


// Answers the next pQuantidade message dialogs with Escape, keeping their texts.
struct Dialogos {
    QStringList Textos;
    std::unique_ptr<RespostasDialogos> R;
    explicit Dialogos(int pQuantidade = 1)
    {
        QList<RespostasDialogos::TAcao> l;
        for (int i = 0; i < pQuantidade; ++i)
            l << [this](QWidget *w) {
                Textos << TextoDialogo(w);
                Tecla(w, Qt::Key_Escape);
            };
        R = std::make_unique<RespostasDialogos>(l);
    }
};
