/*
 * Has the operator issue two tax guides from the invoice screen: a GNRE sent to a fake service and
 * a GARE written to a text file. In both tests the body loads the tax fixture, adjusts it with
 * SQL, selects company 21, opens the screen from the menu and presses keys, while the answers
 * given to Executar deal with the windows this opens and record their text. Those records, the
 * database and the file are compared after Executar returns. The data must be in place before the
 * screen is opened, and the GNRE variables before Executar is called.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "AbrirPeloMenu.h"
#include "Auxiliares.h"
#include "EntrarNoLogin.h"
#include "FakeGnre.h"
#include "FixtureImpostos.h"
#include "ImpressaoListas.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "relatorio/uTRel_Visualisador.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in, "Digitação de Nota Fiscal" opened from
// its menu row: on the printed NF-e 1520 of E1 (São Paulo) to a customer in Minas Gerais
// with ICMS-ST, "GNRE" issues the guide at the fake GNRE services (the two date boxes and the
// state's code pickers answered with the keyboard) and shows its preview as a tab; on a
// purchase from Rio de Janeiro, "Gerar. Ant. Tributária" and "Gerar GARE" write the GARE file.

namespace {

// Run in both tests after the fixture. The unit comes first because the products then point to it,
// and matching (ID) lets the statement update a unit 1 that is already there.
const char *const kComuns[] = {
    "update or insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE') matching (ID)",
    "update PRODUTO set FK_PRODUTO_UNIDADE = 1",
};

TEST(GuiasDaNotaPeloOperador, GnreDaNotaImpressaNoFakeComAPreviaNaAba)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    // The GNRE fake is built on the SEFAZ one, so this must be declared first and outlive it.
    TFakeSefaz lSefaz(TTestCertificates::Padrao());
    TFakeGnre lFake(lSefaz, {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/")});
    QFile f(lOperador.Pasta.filePath(QStringLiteral("gnre.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lFake.Catalogo(QStringLiteral("H")).toUtf8());
    f.close();
    qputenv("ZELNAR_GNRE_SERVICOS", f.fileName().toUtf8());
    qputenv("ZELNAR_GNRE_SCHEMAS", ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/");
    qputenv("ZELNAR_SEFAZ_CAS", TTestCertificates::Padrao().CAArquivo().toUtf8());
    // Reloaded after the three variables are set, and again after they are removed, so that the
    // fake's settings do not stay behind for later tests.
    TInstalacaoSefaz::Recarregar();
    const QString lRepositorio = lOperador.Pasta.filePath(QStringLiteral("xml"));

    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // One answer for each of the six prompts expected below: two dates and four pickers.
    for (int i = 0; i < 6; ++i)
        lAcoes << [&](QWidget *w) {
            // The boxes' prompts and the pickers' titles, in the order they came.
            QString lRotulos;
            // The icon font's glyphs left out.
            for (QLabel *l : w->findChildren<QLabel *>())
                for (QChar c : l->text())
                    if (c.category() != QChar::Other_PrivateUse)
                        lRotulos += c;
            // The text is recorded before Enter, which may close the window; simplified() trims it
            // and folds line breaks into single spaces.
            lDialogos << lRotulos.simplified();
            Tecla(w, Qt::Key_Return);
        };
    QStringList lAbas;
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1366, 900}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        for (const char *c : kComuns)
            b->ExecuteSQL(nullptr, S(c));
        // Order matters here: the city comes before the address that points to it, the order type
        // before the invoice, and the invoice before its NF-e row. Record 21 is the company and 32
        // the customer.
        for (const QString &c : {
                 S("update CADASTRO set CNPJ_CPF = '%1', INSCRICAO_RG = '110.042.490.114' where ID = 21")
                     .arg(TTestCertificates::Padrao().ClienteRsaCNPJ()),
                 S("update CADASTRO_ENDERECO set TIPO = 'RUA', LOGRADOURO = 'DAS FLORES', NUMERO = 100, "
                   "CEP = '01001-000', FONE = '(11) 3333-4444' where FK_CADASTRO = 21"),
                 S("update or insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                   "values (99003, 3106200, 'BELO HORIZONTE', 'MG', 'MG') matching (ID)"),
                 S("update CADASTRO_ENDERECO set UF = 'MG', FK_UF_MUNICIPIO_IBGE = 99003 where FK_CADASTRO = 32"),
                 S("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61', FISICA_JURIDICA = 'J', CONTRIBUINTE_ICMS = 1 "
                   "where ID = 32"),
                 S("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFE_VERSAO = 3, NFE_DIRETORIO_REPOSITORIO = '%1', "
                   "UTILIZA_GNRE_ONLINE = 'S' where FK_EMPRESA = 21").arg(lRepositorio),
                 S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, STATUS_TP_PEDIDO) values (4, 0, 'VENDA ST', 0)"),
                 S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                   "EMISSAO_TIPO, OPERACAO_FINALIDADE, NOTA_FISCAL_ENDERECO_ENTREGA, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, "
                   "FK_CFOP, DATA_EMISSAO, DATA_SAIDA_ENTRADA, DATA_HORA_EMISSAO, DATA_HORA_SAIDA_ENTRADA, "
                   "DATA_COMPETENCIA, TOTAL_SUBS_TRIB_VALOR) values (1, 21, 32, 4, 1, 0, 0, 0, 1, 24, 1520, '1', 2, "
                   "current_date, current_date, current_timestamp, current_timestamp, current_date, 150.44)"),
                 S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values "
                   "(1, 1, 0, '35260311222333000181550010000015201000015206')"),
             })
            b->ExecuteSQL(nullptr, c);
        // The certificate's bytes are bound as a parameter instead of being written into the
        // statement's text, and the password is passed through Proteger before it is stored.
        GravarNaBase(S("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD, "
                       "CERTIFICADO_BLOB) values (99001, 21, 1, 1, 'empresa.pfx', '%1', :PFX)")
                         .arg(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha())),
                     {{S("PFX"), TTestCertificates::Padrao().ClienteRsaPfx()}});
        DadosGerais->SetEmpresaID(21);
        // The settings object is filled as well as the table, so the screen finds these values
        // even if the object was loaded before the update.
        TSysCfgEmpresaFiscalNFe *n = GSysCfg()->Empresa(21)->Fiscal()->NFe();
        n->UtilizaGNREOnline = true;
        n->Ambiente = ParImpAmb_Homologacao;
        n->RepositorioDiretorio = lRepositorio;
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->findChild<QWidget *>(S("Btn_GNRE"))->isHidden());
        // Search lists the invoices, Home puts the cursor on the first one, and the guide is then
        // asked for that row.
        TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "Grade", .tecla = Qt::Key_Home},
                        {.foco = "Btn_GNRE", .tecla = Qt::Key_Space}});
        // Lets pending events run before the captions are read and the picture is taken.
        QApplication::processEvents();
        // The hook may be unset, so it is tested before the call; lAbas then stays empty and the
        // caption check fails.
        if (TRel_Visualisador::Janelas().CaptionsAbertas)
            lAbas = TRel_Visualisador::Janelas().CaptionsAbertas();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_gnre_previa.png")));
    });
    // Cleaned up before the checks, because a failed ASSERT leaves the test at once.
    qunsetenv("ZELNAR_GNRE_SERVICOS");
    qunsetenv("ZELNAR_GNRE_SCHEMAS");
    qunsetenv("ZELNAR_SEFAZ_CAS");
    TInstalacaoSefaz::Recarregar();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    EXPECT_EQ(lFake.Problemas(), QStringList());
    ASSERT_EQ(lFake.Lotes().size(), 1);
    EXPECT_EQ(lDialogos.join(u'|').toStdString(),
              "Data Vencimento|Data Pgto|Produtos|Tipo Documento Origem|Periodo de Referencia|Chave de acesso");
    EXPECT_TRUE(lAbas.contains(S("GNRE (ST) nro:1520"))) << lAbas.join(u'|').toStdString();
    // 150.44 is the TOTAL_SUBS_TRIB_VALOR given to the invoice above, so the guide must carry it
    // unchanged, along with the service's reply.
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL_GNRE where FK_NOTA_FISCAL = 1 and TIPO = 0 and "
                              "ON_VALOR_PRINCIPAL = 150.44 and ON_XML_LOTERETORNO is not null")),
              1);
}

TEST(GuiasDaNotaPeloOperador, GareDaAntecipacaoDeUmaCompraDeOutroEstado)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // One more answer than the three windows expected, so that a fourth is recorded and breaks the
    // size check.
    for (int i = 0; i < 4; ++i)
        lAcoes << [&](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Tecla(w, Qt::Key_Return);
        };
    const int lSaida = lOperador.Executar(lAcoes, {1366, 900}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        for (const char *c : kComuns)
            b->ExecuteSQL(nullptr, S(c));
        // The purchase has one item of 10 units at 100, 1000 in all, with 12% ICMS. FANTASIA and
        // the number 555 reappear in the file's name, "Loja Modelo - Nt Nro - 555.txt".
        for (const char *c : {
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, STATUS_TP_PEDIDO) values (3, 1, 'COMPRA', 0)",
                 "update PRODUTO_FISCAL set ICMS_CST_INTERNO = '60', FK_BL_DESC_INTERNO = 2 where ID = 1",
                 "insert into CNAE (ID, CODIGO, DESCRICAO) values (9001, '4751201', 'COMERCIO VAREJISTA')",
                 "update CADASTRO_FISCAL set FK_CNAE = 9001 where FK_CADASTRO = 21",
                 "update CADASTRO set FANTASIA = 'Loja Modelo' where ID = 21",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                 "EMISSAO_TIPO, OPERACAO_FINALIDADE, NOTA_FISCAL_ENDERECO_ENTREGA, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, "
                 "FK_CFOP, DATA_EMISSAO, DATA_SAIDA_ENTRADA, DATA_HORA_EMISSAO, DATA_HORA_SAIDA_ENTRADA, "
                 "DATA_COMPETENCIA) values (1, 21, 32, 3, 0, 0, 1, 0, 1, 24, 555, '1', 2, current_date, current_date, "
                 "current_timestamp, current_timestamp, current_date)",
                 "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, FK_PRODUTO_UNIDADE, "
                 "FK_CFOP, QUANTIDADE, VALOR_UNITARIO, ICMS_PERCENTUAL, DESCONTO_VALOR, ACRESCIMO_VALOR, FRETE_VALOR, "
                 "SEGURO_VALOR) values (101, 1, 1, 0, 101, 1, 2, 10, 100, 12, 0, 0, 0, 0)",
             })
            b->ExecuteSQL(nullptr, S(c));
        DadosGerais->SetEmpresaID(21);
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        std::vector<Passo> lAba{{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                                {.foco = "Grade", .tecla = Qt::Key_Home},
                                {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}};
        // Each step is one key press, so four of them are needed to move four tabs to the right.
        for (int i = 0; i < 4; ++i)
            lAba.push_back({.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right});
        // The calculation is pressed before the guide, so that the guide has an amount to carry.
        lAba.push_back({.foco = "Btn_AntTribCalcular", .tecla = Qt::Key_Space});
        lAba.push_back({.foco = "Btn_AntTribImprimir", .tecla = Qt::Key_Space});
        QWidget *lGare = t->findChild<QWidget *>(S("Btn_AntTribImprimir"));
        EXPECT_FALSE(lGare->isHidden()) << "offered outside edit";
        TocarPassos(t, lAba);
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_gare_antecipacao.png")));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    // Stops here when a window is missing, because at(2) below needs a third entry.
    ASSERT_EQ(lDialogos.size(), 3) << lDialogos.join(u'|').toStdString();
    const QString lArquivo = lOperador.Pasta.filePath(S("base/GARE/Loja Modelo - Nt Nro - 555.txt"));
    EXPECT_EQ(lDialogos.at(2), S("Arquivo gerado com sucesso!\nNome do Arquivo: ") + lArquivo);
    QFile g(lArquivo);
    // Opened without the Text flag, so the carriage return before the line feed is kept for the
    // ending check.
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray lLinha = g.readAll();
    EXPECT_TRUE(lLinha.startsWith("ICMS\t063-2\t")) << lLinha.toStdString();
    EXPECT_TRUE(lLinha.endsWith("\t150,44\t0,00\t0,00\t0,00\t0,00\r\n")) << lLinha.toStdString();
    // Twenty tabs separate 21 fields; counted over the whole file, they also show that no second
    // record was written.
    EXPECT_EQ(lLinha.count('\t'), 20);
}

}  // namespace
