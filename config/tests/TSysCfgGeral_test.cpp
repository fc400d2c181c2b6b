/*
 * Checks the settings that hold for the whole system and for a user, read from a test database
 * into the settings tree. Each test writes rows with SQL, calls Carregar and compares the general
 * or user branch; several repeat this in a loop, updating the same row before each new load. The
 * session data in DadosGerais takes part in both directions: it supplies the logged-in user and
 * company, and loading may change the company in it. Notices raised while loading are collected in
 * FAvisos.
 */
#include <gtest/gtest.h>

#include "SysCfgBase.h"
#include "TPZ_DataBase.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

namespace {

using GeralTeste = SysCfgBase;

// The default company: by the parameters or by the logged-in user's employee.
TEST_F(GeralTeste, EmpresaPadrao)
{
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (3, 'FILIAL', 'S')");
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL) values (20, 'FUNCIONARIO COM EMPRESA')");
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL) values (21, 'FUNCIONARIO SEM EMPRESA')");
    // Employee 20 belongs to company 3 and employee 21 to none. Users 1 and 2 point to them, so
    // choosing the user chooses between the two paths.
    Executar("update CADASTRO set FK_EMPRESA = 3 where ID = 20");
    // These users in place of the administrator a new database brings.
    Executar("delete from SYS_USUARIO");
    Executar("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'COM', 20)");
    Executar("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (2, 'SEM', 21)");
    struct TCaso {
        int Controle;        // CONTROLE_EMPRESA_PADRAO
        const char *Multi;   // MULTI_EMPRESA
        int FkEmpresa;       // PARAMETROS.FK_EMPRESA
        int Usuario;
        int EmpresaContexto; // the session's company before loading
        int EmpresaId;
        bool MultiEmpresa;
    };
    // Third row traced: control 1 looks at user 1, whose employee 20 gives company 3, so the 1 in
    // the parameters and the session's 9 are both passed over. The session starts at 9, a number
    // no other source supplies, so a 9 in the result can just mean it was left alone.
    const TCaso kCasos[] = {
        {0, "S", 1, 1, 9, 1, true},   // by the parameters
        {0, "N", 0, 1, 9, 9, false},  // none in the parameters: the session's stays
        {1, "N", 1, 1, 9, 3, false},  // the user's employee's company
        {1, "N", 1, 2, 9, 1, true},   // an employee without company: the parameters, multi-company
        {1, "N", 0, 0, 9, 9, true},   // nobody logged in, no company in the parameters
    };
    for (const TCaso &c : kCasos) {
        Executar(QStringLiteral("update PARAMETROS set CONTROLE_EMPRESA_PADRAO = %1, MULTI_EMPRESA = '%2', "
                                "FK_EMPRESA = %3")
                     .arg(c.Controle)
                     .arg(QLatin1String(c.Multi))
                     .arg(c.FkEmpresa));
        // The user and company must be set before each load, because the previous round may have
        // replaced the session's company and would otherwise decide the next case.
        DadosGerais->UsuarioAtual()->ID = c.Usuario;
        DadosGerais->SetEmpresaID(c.EmpresaContexto);
        Carregar();
        const auto lCaso = QStringLiteral("controle %1, usuario %2").arg(c.Controle).arg(c.Usuario).toStdString();
        EXPECT_EQ(FArvore->Geral()->CfgDefault()->EmpresaId, c.EmpresaId) << lCaso;
        EXPECT_EQ(DadosGerais->EmpresaID(), c.EmpresaId) << lCaso;
        EXPECT_EQ(FArvore->Geral()->MultiEmpresa, c.MultiEmpresa) << lCaso;
    }
    EXPECT_TRUE(FAvisos.isEmpty());
}

// The file's company 1 agrees with the parameters at first and gives no notice. After the
// parameters change to 2, one notice is expected, and the company from the parameters is the one
// used.
TEST_F(GeralTeste, EmpresaDoArquivoDiferenteDaDosParametrosAvisa)
{
    DadosGerais->SetConfiguracaoOriginalIniEmpresa(1);
    Carregar();
    EXPECT_TRUE(FAvisos.isEmpty());
    Executar("update PARAMETROS set FK_EMPRESA = 2");
    // FAvisos needs no clearing in between, as the check above has just shown it to be empty.
    Carregar();
    EXPECT_EQ(FAvisos, QStringList{QStringLiteral("Configuração da Empresa padrão divergente! Contate a Zelnar Sistemas!")});
    EXPECT_EQ(FArvore->Geral()->CfgDefault()->EmpresaId, 2) << "loading goes on";
}

// Mixes campaigns that qualify with ones that each fail for a reason of their own, then checks the
// three lists. None of the rows is limited to the default company: the global value campaign
// belongs to company 2 and is still listed.
TEST_F(GeralTeste, CampanhasAtivasDeHoje)
{
    // Accumulative (types 1, 2): by TRTB_QUANTIDADE, largest first.
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, TRTB_QUANTIDADE, FK_PRODUTO) "
             "values (1, 1, 1, 0, 10, 8)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, TRTB_QUANTIDADE) values (2, 1, 1, 0, 20)");
    // Global quantity (5, 6): product-bound ones stay out.
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, FK_PRODUTO) values (3, 1, 5, 0, 8)");
    // Global value (8), with dates around today; the others never qualify.
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, VALOR_XVALOR, DATA_INICIO, DATA_FINAL) "
             "values (4, 2, 8, 0, 150, current_date - 1, current_date)");
    // Number 5 has a start date and no end, number 6 has STATUS 1 and number 7 starts tomorrow, so
    // none is listed. Number 4 ends today and is listed, which makes the final day part of the
    // period.
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, DATA_INICIO) values (5, 1, 8, 0, current_date)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (6, 1, 8, 1)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, DATA_INICIO, DATA_FINAL) "
             "values (7, 1, 6, 0, current_date + 1, current_date + 5)");
    Carregar();
    TSysCfgGeralVenda *lVenda = FArvore->Geral()->Venda();
    ASSERT_EQ(lVenda->DescontoAcumulativoAcimaX.size(), 2);
    // Campaign 2 has quantity 20 and campaign 1 has 10, so the later key comes first. Campaign 1
    // is bound to product 8 and remains, unlike a product-bound campaign of global quantity.
    EXPECT_EQ(lVenda->DescontoAcumulativoAcimaX.at(0).ID, 2);
    EXPECT_EQ(lVenda->DescontoAcumulativoAcimaX.at(1).PRODUTO, 8);
    EXPECT_TRUE(lVenda->DescontoGlobalQuantidade.isEmpty());
    ASSERT_EQ(lVenda->DescontoGlobalAcimaXValor.size(), 1);
    EXPECT_EQ(lVenda->DescontoGlobalAcimaXValor.at(0).EMPRESA, 2);
    EXPECT_DOUBLE_EQ(lVenda->DescontoGlobalAcimaXValor.at(0).XVALOR_VALOR, 150);
    EXPECT_TRUE(lVenda->DescontoGlobalQuantidadeAtivo) << "a global value campaign sets it too";
}

// Covers two values that are worked out instead of copied: the price table, accepted when it
// exists and is active, and a single flag that sums up the minimum locks.
TEST_F(GeralTeste, VendaValoresCalculados)
{
    Executar("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (4, 'INATIVA', 1)");
    Executar("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (5, 'ATIVA', 0)");
    struct TCaso {
        int Tabela, TravaValor, TravaQtdeMin, TravaQtdeMax;
        int TabelaPrecoId;
        bool TravaMinimo;
    };
    // Table 4 is inactive and 99 does not exist, so both give 0, while 5 is kept. The flag is true
    // for a minimum quantity lock of 1 and for a value lock of 2, and stays false when just the
    // maximum quantity lock is set.
    for (const TCaso &c : {TCaso{4, 0, 1, 0, 0, true}, TCaso{5, 2, 0, 0, 5, true}, TCaso{99, 0, 0, 1, 0, false}}) {
        Executar(QStringLiteral("update PARAMETROS set FK_TABELA_PRECO = %1, TRAVA_VALOR_MINIMO_VENDA = %2, "
                                "TRAVA_QTDE_MINIMA_VENDA = %3, TRAVA_QTDE_MAXIMA_VENDA = %4")
                     .arg(c.Tabela)
                     .arg(c.TravaValor)
                     .arg(c.TravaQtdeMin)
                     .arg(c.TravaQtdeMax));
        Carregar();
        EXPECT_EQ(FArvore->Geral()->Venda()->TabelaPrecoId, c.TabelaPrecoId) << c.Tabela;
        EXPECT_EQ(FArvore->Geral()->Venda()->TravaMinimoVenda, c.TravaMinimo) << c.Tabela;
    }
}

// The existence of the table is what turns the module on; it is created empty and with a single
// column. The WhatsApp module is expected to follow the same condition.
TEST_F(GeralTeste, MobileDependeDaTabelaDoModulo)
{
    Carregar();
    EXPECT_FALSE(FArvore->Geral()->Mobile()->UtilizaMobile);
    Executar("create table CHANGE_TABLET (ID integer)");
    // The catalogue answers are kept per connection; a module installed later is seen by a new one.
    TPZ_DataBase::ClearMetadataCache(FBase.get());
    Carregar();
    EXPECT_TRUE(FArvore->Geral()->Mobile()->UtilizaMobile);
    EXPECT_TRUE(FArvore->Geral()->Modulos()->WhatsApp()->Utiliza);
}

// Compares an administrator with an ordinary user who have identical permission rows, then looks
// at a module without a row and at an unknown user.
TEST_F(GeralTeste, PermissoesDoUsuario)
{
    Executar("delete from SYS_USUARIO");
    Executar("insert into SYS_USUARIO (ID, NOME, TIPO) values (1, 'ADMIN', 1)");
    Executar("insert into SYS_USUARIO (ID, NOME, TIPO) values (2, 'OPERADOR', 0)");
    Executar("insert into SYS_MODULO (ID, MODULO) values (1, 'TfCad_Produto')");
    Executar("insert into SYS_MODULO (ID, MODULO) values (2, 'TfCad_Cliente')");
    // An older database, from before module names were unique whatever their case.
    Executar("drop index IND_SYS_MODULO_MODULO");
    Executar("insert into SYS_MODULO (ID, MODULO) values (3, 'TFCAD_PRODUTO')");
    // Both users receive the same row on module 1, so the administrator's empty list further down
    // comes from the user type and not from a lack of rows. The four codes 0, 2, 3 and 1 differ,
    // which exposes columns read in the wrong place.
    for (int lUsuario : {1, 2})
        Executar(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (%1, %1, 1, 0, 2, 3, 1)")
                     .arg(lUsuario));
    Carregar();
    EXPECT_EQ(FArvore->Usuario(1)->UsuarioTipo, UsTp_Administrador);
    EXPECT_TRUE(FArvore->Usuario(1)->PermissaoLista.isEmpty());

    // The keys are module names in upper case, so modules 1 and 3 fall on one key and three
    // modules give two entries. A lookup has to use the upper-case name.
    const QHash<QString, TRecPermissoes> &lLista = FArvore->Usuario(2)->PermissaoLista;
    EXPECT_EQ(lLista.size(), 2) << "names that differ in case are one module";
    const TRecPermissoes lProduto = lLista.value(QStringLiteral("TFCAD_PRODUTO"));
    EXPECT_EQ(lProduto.Acesso, SysPerc_Sim) << "the first row wins";
    EXPECT_EQ(lProduto.Novo, SysPerc_Login);
    EXPECT_EQ(lProduto.Editar, SysPerc_NaoSeAplica);
    EXPECT_EQ(lProduto.Excluir, SysPerc_Nao);
    // Module 2 has no permission row for this user, yet it is listed, with access and creation
    // both denied.
    const TRecPermissoes lCliente = lLista.value(QStringLiteral("TFCAD_CLIENTE"));
    EXPECT_EQ(lCliente.Acesso, SysPerc_Nao);
    EXPECT_EQ(lCliente.Novo, SysPerc_Nao);

    // A user the table does not know fails the node's load.
    EXPECT_THROW(FArvore->Usuario(99), Exception);
}

}  // namespace
