#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"
#include "testkit/tela/RoteiroTela.h"
#include "testkit/tela/TfCad_Amostra.h"

// The sample screen holds every kind of a description: driven by keys on a
// temporary database, a record typed on all its pages, with both lookups
// picked, is saved and comes back whole.

namespace {

class BaseAmostra : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        for (const QString &lDDL : TCad_Amostra::Tabelas())
            Executar(lDDL);
        Executar(QStringLiteral("insert into AMOSTRA_PAIS values (1, 'BRASIL')"));
        Executar(QStringLiteral("insert into AMOSTRA_PAIS values (2, 'ARGENTINA')"));
        Executar(QStringLiteral("insert into AMOSTRA_CIDADE values (1, 'CURITIBA')"));
        Executar(QStringLiteral("insert into AMOSTRA_CIDADE values (2, 'JOINVILLE')"));
        Executar(QStringLiteral("insert into AMOSTRA (ID, NOME, STATUS, PESSOA, ATIVO, FK_PAIS, SEMELHANTES) "
                                "values (1, 'PRIMEIRA', 2, 'F', 'N', 1, 'UMA;OUTRA')"));
        Executar(QStringLiteral("insert into AMOSTRA_ENDERECO values (1, 1, 'RUA A', 2, 'PR')"));
        Executar(QStringLiteral("alter sequence GEN_AMOSTRA restart with 9"));
        Executar(QStringLiteral("alter sequence GEN_AMOSTRA_ENDERECO restart with 9"));
        // The picture of the first record: 8 by 6 pixels.
        QImage lImagem(8, 6, QImage::Format_RGB32);
        lImagem.fill(Qt::darkCyan);
        QByteArray lPng;
        QBuffer lBuffer(&lPng);
        lImagem.save(&lBuffer, "PNG");
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("update AMOSTRA set FOTO = :F where ID = 1"));
        q.ParamByName(QStringLiteral("F")).SetAsBlob(lPng);
        q.ExecSQL();
        t.Commit();
        RegistrarPesquisasAmostra();
    }
    void TearDown() override
    {
        TPesquisasNomeadas::Catalogo().Remover(QStringLiteral("AmostraCidades"));
        BaseTela::TearDown();
    }
};

using Amostra = RoteiroTela<TfCad_Amostra, BaseAmostra>;

// The first record found by its name and shown on the main page.
std::vector<Passo> AcharPrimeira(std::initializer_list<Passo> pDepois = {})
{
    std::vector<Passo> r{{.foco = "ED_Consulta", .texto = "prim", .tecla = Qt::Key_Return},
                         {.tecla = Qt::Key_Space},  // Enter moved on to "Pesquisar"
                         {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}};  // the tabs: the main page
    r.insert(r.end(), pDepois);
    return r;
}

// Every kind typed or picked by keys, on the main page, its two sub-pages and the items page.
const std::initializer_list<Passo> kTudoDigitado = {
    {.tecla = Qt::Key_F2},
    {.texto = "ana maria", .tecla = Qt::Key_Return},
    {.texto = "12", .tecla = Qt::Key_Return},
    {.texto = "1234.5", .tecla = Qt::Key_Return},
    {.texto = "01022024", .tecla = Qt::Key_Return},
    {.foco = "DBCmbBox_Status", .texto = "A"},
    {.foco = "DBRdGrp_Pessoa_J", .tecla = Qt::Key_Space},
    {.foco = "DBChkBox_Ativo", .tecla = Qt::Key_Space},
    {.foco = "DBBtnEd_Pais", .tecla = Qt::Key_F5},  // the entity's lookup: ARGENTINA
    {.texto = "linha um"},                          // the lookup moved on to the memo
    {.foco = "Grd_Semelhantes", .texto = "PARECIDA", .tecla = Qt::Key_Return},
    {.tecla = Qt::Key_E, .modificadores = Qt::AltModifier},
    {.foco = "DBEd_Logradouro", .texto = "rua xv", .tecla = Qt::Key_Return},
    {.tecla = Qt::Key_F5},  // the catalogue's lookup: CURITIBA
    {.foco = "DBCmbBox_UF", .texto = "S"},
    {.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
    {.foco = "DBGrd_Itens", .tecla = Qt::Key_Insert},
    {.texto = "parafuso", .tecla = Qt::Key_Tab},
    {.texto = "3", .tecla = Qt::Key_Return},
    {.tecla = Qt::Key_F10},
};

std::vector<Passo> TudoDigitado(std::initializer_list<Passo> pDepois = {})
{
    std::vector<Passo> r(kTudoDigitado);
    r.insert(r.end(), pDepois);
    return r;
}

const char *const kGravado =
    "select count(*) from AMOSTRA a join AMOSTRA_ENDERECO e on e.FK_AMOSTRA = a.ID "
    "join AMOSTRA_ITEM i on i.FK_AMOSTRA = a.ID where a.ID = 10 and a.NOME = 'ANA MARIA' and a.QUANTIDADE = 12 "
    "and a.VALOR = 1234.5 and a.DATA_CADASTRO = '2024-02-01' and a.STATUS = 1 and a.PESSOA = 'J' and a.ATIVO = 'S' "
    "and a.FK_PAIS = 2 and cast(a.OBSERVACAO as varchar(50)) = 'linha um' and a.SEMELHANTES = 'PARECIDA' "
    "and e.LOGRADOURO = 'RUA XV' and e.FK_CIDADE = 1 and e.UF = 'SC' and i.DESCRICAO = 'parafuso' and i.QUANTIDADE = 3";

const CasoTela kCasos[] = {
    {.nome = "tudo_digitado_gravado_com_f10", .roteiro = TudoDigitado(), .respostas = {Qt::Key_2, Qt::Key_1},
     .botoes = "NE", .pagina = "TabSht_Consulta",
     .contagem = kGravado, .linhas = 1, .perguntas = {"Países", "Cidades"}, .linhasGrade = 1},
    // Saved and shown again: every control holds what was typed or picked.
    {.nome = "gravado_volta_inteiro_ao_reabrir",
     .roteiro = TudoDigitado({{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}}),
     .respostas = {Qt::Key_2, Qt::Key_1}, .botoes = "NE",
     .pagina = "TabSht_Principal", .contagem = kGravado, .linhas = 1, .perguntas = {"Países", "Cidades"},
     .textos = {{"DBLbl_Id", "10"},
                {"DBEd_Nome", "ANA MARIA"},
                {"DBEd_Quantidade", "12"},
                {"DBEd_Valor", "1234,50"},
                {"DBEd_Data", "01/02/2024"},
                {"DBCmbBox_Status", "Ativo"},
                {"DBRdGrp_Pessoa", "Jurídico"},
                {"DBChkBox_Ativo", "S"},
                {"DBBtnEd_Pais", "2"},
                {"DBLbl_Pais", "ARGENTINA"},
                {"DBMm_Observacao", "linha um"},
                {"Grd_Semelhantes", "PARECIDA"},
                {"DBEd_Logradouro", "RUA XV"},
                {"DBBtnEd_Cidade", "1"},
                {"DBLbl_Cidade", "CURITIBA"},
                {"DBCmbBox_UF", "SC"},
                {"DBGrd_Itens", "parafuso|3"},
                {"Ed_Senha", ""}}},
    // An existing record shows its picture, its address and its list.
    {.nome = "registro_existente_mostrado", .roteiro = AcharPrimeira(), .botoes = "NE", .pagina = "TabSht_Principal",
     .textos = {{"DBEd_Nome", "PRIMEIRA"},
                {"DBCmbBox_Status", "Inativo"},
                {"DBRdGrp_Pessoa", "Físico"},
                {"DBChkBox_Ativo", "N"},
                {"DBLbl_Pais", "BRASIL"},
                {"DBImg_Foto", "8x6"},
                {"Grd_Semelhantes", "UMA;OUTRA"},
                {"DBLbl_Cidade", "JOINVILLE"},
                {"DBCmbBox_UF", "PR"},
                {"DBGrd_Itens", ""}}},
    // A lookup left with Esc changes nothing.
    {.nome = "pesquisa_cancelada_nada_muda",
     .roteiro = AcharPrimeira({{.tecla = Qt::Key_F3}, {.foco = "DBBtnEd_Pais", .tecla = Qt::Key_F5}}),
     .respostas = {Qt::Key_Escape}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .perguntas = {"Países"}, .foco = "DBBtnEd_Pais",
     .campo = "FK_PAIS", .valor = "1", .textos = {{"DBLbl_Pais", "BRASIL"}}},
    // Out of edit mode the lookup edit takes no key: F5 opens nothing.
    {.nome = "f5_fora_da_edicao_nada_abre", .roteiro = AcharPrimeira({{.foco = "DBBtnEd_Pais", .tecla = Qt::Key_F5}}),
     .botoes = "NE", .pagina = "TabSht_Principal", .campo = "FK_PAIS", .valor = "1"},
    {.nome = "nome_vazio_recusado_foco_no_nome", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from AMOSTRA",
     .linhas = 1, .erros = {"Informe o nome."}, .foco = "DBEd_Nome"},
    // The extra command's key: refused while editing, with the screen's own message.
    {.nome = "f11_em_edicao_recusado", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F11}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .erros = {"Cancele ou grave antes de selecionar."}},
    // The search boxes: Space opens the advanced one and closes the simple one.
    {.nome = "caixas_de_pesquisa_alternam", .roteiro = {{.foco = "grpBox_Avancada", .tecla = Qt::Key_Space}},
     .botoes = "NE", .pagina = "TabSht_Consulta",
     .textos = {{"GrpBoxDin_PesquisaSimples", "+ Pesquisa Simplificada"}, {"grpBox_Avancada", "- Pesquisa Avançada"}}},
};

}  // namespace

TEST_P(Amostra, Roteiro)
{
    Executar(GetParam(), "AMOSTRA");
}

INSTANTIATE_TEST_SUITE_P(TfCad_Amostra, Amostra, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Amostra, F11SelecionaORegistroDaPesquisa)
{
    TfCad_Amostra *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    t->Pesquisar();
    Tecla(t, Qt::Key_F11);
    EXPECT_EQ(t->Selecionado, 1);
    EXPECT_EQ(t->Botao(QStringLiteral("Btn_Selecionar"))->text(), QStringLiteral("F11 Selecionar"));
    EXPECT_EQ(t->Btn_Novo->text(), QStringLiteral("F2 Novo"));
    EXPECT_EQ(t->Ed_Consulta->objectName(), QStringLiteral("ED_Consulta"));
    EXPECT_EQ(t->Ed_Consulta->parentWidget()->objectName(), QStringLiteral("GrpBoxDin_PesquisaSimples"));
    EXPECT_EQ(t->BtBtn_Pesquisar->objectName(), QStringLiteral("BtBtn_Pesquisa"));
    delete t;
}

// A picture of each page, looked at: the search with its boxes, the main page
// with both sub-pages, the items.
TEST_F(Amostra, FotografiasDeCadaPagina)
{
    TfCad_Amostra *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->resize(900, 640);
    t->Pesquisar();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("amostra_consulta"));
    t->getRegistro(1, Variant());
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("amostra_principal"));
    auto *lSub = t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Principal"));
    ASSERT_NE(lSub, nullptr);
    lSub->setCurrentIndex(1);
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("amostra_outros"));
    t->Editar();
    t->PgCtrl_Cadastro->setCurrentWidget(t->findChild<QWidget *>(QStringLiteral("TabSht_Itens")));
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("amostra_itens"));
    t->FCadastro->Cancelar();
    delete t;
}

// A screen whose check reads the name before the save: F10 pressed while the name
// is still only in its edit (the focus never left it).
class TfCad_AmostraConferida : public TfCad_Amostra {
public:
    using TfCad_Amostra::TfCad_Amostra;
    QString FNomeLido = QStringLiteral("<não lido>");

protected:
    void AntesDeGravar() override
    {
        FNomeLido = FCadastro->Campo(QStringLiteral("NOME"))->AsString();
        if (FNomeLido.trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("Informe o nome!"));
    }
};

TEST_F(Amostra, ChecagemAntesDeGravarLeOQueEstaSendoDigitado)
{
    TfCad_AmostraConferida *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->show();
    QApplication::setActiveWindow(t);
    t->Novo();
    QApplication::processEvents();
    auto *lNome = t->findChild<QWidget *>(QStringLiteral("DBEd_Nome"));
    ASSERT_NE(lNome, nullptr);
    lNome->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ana"));
    ASSERT_TRUE(lNome->hasFocus());
    EXPECT_EQ(Mensagem([t] { t->Gravar(); }), QStringLiteral("<sem erro>"));
    EXPECT_EQ(t->FNomeLido, QStringLiteral("ANA"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from AMOSTRA where NOME = 'ANA'")).AsInteger(), 1);
    if (t->EmEdicao())
        t->FCadastro->Cancelar();
    delete t;
}
