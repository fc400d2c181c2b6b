/*
 * Plays keyboard scripts on the invoice screen to check which detail windows an item opens, what
 * they leave in the item and when certain buttons are available. In the table-driven test each
 * expected modal window gets one action, which notes its name and sends its keys, so both the
 * windows and their order are compared. The other tests loop over small local tables and build a
 * new form per round, because the screen's state depends on the database and settings it finds.
 * Open edits are cancelled, the item before the invoice, before a form is deleted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "BaseTelaNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TextoDialogo.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"

namespace {

QString T(const char *p)
{
    return QString::fromUtf8(p);
}

// A dialog named by its message, or by its class with " editável" when some edit in it takes
// typing.
QString NomeEditavel(QWidget *w)
{
    QString lNome = NomeDaJanela(w);
    // Message boxes are known by their text alone; only windows without one are searched for
    // edits.
    if (TextoDialogo(w).isEmpty())
        for (auto *e : w->findChildren<QLineEdit *>())
            if (e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly() && !e->objectName().isEmpty()) {
                // One edit that takes typing is enough. isVisibleTo judges visibility relative to
                // the window, so an edit on a hidden page does not count, and edits without an
                // object name are passed over.
                lNome += T(" editável");
                break;
            }
    return lNome;
}

const std::vector<Passo> kVer = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                                 {.foco = "Grade", .tecla = Qt::Key_Home},
                                 {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}};
// Leaves the first invoice in edit with its item in edit too. Two tests drop the last step,
// through end() - 1, to stop with the invoice in edit and no item open, so Btn_ItemEditar must
// stay the last step.
const std::vector<Passo> kEditarItem = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                                        {.foco = "Grade", .tecla = Qt::Key_Home},
                                        {.tecla = Qt::Key_F3},
                                        {.foco = "Btn_ItemEditar", .tecla = Qt::Key_Space}};

// The base script arrives by value, so kVer and kEditarItem stay as they are for the next case.
std::vector<Passo> Mais(std::vector<Passo> a, std::initializer_list<Passo> b)
{
    a.insert(a.end(), b);
    return a;
}

// In the list of kinds the first row is current when the window opens, so the kind chosen is the
// number of Downs plus one: two Downs and Enter store 3, the weapons, and five Downs and Enter
// store 6, the export.
const TeclaDialogo kDesce{.tecla = Qt::Key_Down};
const TeclaDialogo kEnter{.tecla = Qt::Key_Return};
const char *const kExportacaoSoEX = "O Detalhamento Específico de Exportação só pode ser inserido para UF = 'EX'.";
const char *const kDuplicatas = "Deseja gerar Duplicatas(Contas a Receber) para esta Nota ?";
const char *const kPreencherDetalhamento = "O produto selecionado tem informações de detalhamento, deseja preencher os "
                                           "dados de detalhamento do item com essas informações?";
// Product 102 is a weapon; every item holds one medicine batch.
const char *const kArmaNoProduto102 =
    "execute block as begin "
    "insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO, ARM_TIPO_ARMA, ARM_DESCRICAO) "
    "values (1, 102, 3, 0, 'REVOLVER'); "
    "update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 2; "
    "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE) "
    "select ID, ID, 0, 'L1', 1 from NOTA_FISCAL_ITEM; end";

// A member left out of a case still has a meaning: no windows, no errors and a kind of 0 are all
// checked, while a null contagem or cfopItens skips its check.
struct CasoDetalhe {
    const char *nome;
    const char *antes = nullptr;  // SQL run before the screen opens
    std::vector<Passo> roteiro;
    // An empty inner list still stands for one expected window, only without keys of its own; an
    // empty outer list means that no window is expected at all.
    std::vector<std::vector<TeclaDialogo>> dialogos;  // keys of each modal window, in order
    QStringList vistos;
    QStringList erros;
    int tipo = 0;                      // the current item's TIPO_INFORMACAO_ADICIONAL afterwards
    const char *contagem = nullptr;    // a count of rows ...
    int linhas = 0;                    // ... and its value
    const char *cfopItens = nullptr;   // the items' CFOP codes in the entity, in order
};
void PrintTo(const CasoDetalhe &c, std::ostream *os)
{
    *os << c.nome;
}

// Several cases come in pairs that differ in one condition. Export chosen for a Brazilian state
// stores kind 6 and then reports the error, so the kind is kept although no export window opens;
// with the address changed to EX the same keys open it. In the batch cases, the invoice's CFOP
// record 3 turns both items into 5405, while the COFINS dialog left untouched keeps them at 5102.
const CasoDetalhe kCasos[] = {
    {.nome = "item_sem_edicao_e_sem_tipo_nada_abre",
     .roteiro = Mais(kVer, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}})},
    {.nome = "tipo_3_guardado_abre_as_armas_sem_perguntar",
     .antes = "update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 3",
     .roteiro = Mais(kVer, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}}),
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalItemArmamentos")},
     .tipo = 3},
    {.nome = "tipo_fora_da_lista_nada_abre",
     .antes = "update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 9",
     .roteiro = Mais(kVer, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}}),
     .tipo = 9},
    {.nome = "escolha_deixada_nada_guarda",
     .roteiro = Mais(kEditarItem, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}}),
     .dialogos = {{{.tecla = Qt::Key_Escape}}},
     .vistos = {T("TfOtr_ConsultaTipo")}},
    {.nome = "exportacao_para_uf_do_brasil_guarda_6_e_recusa",
     .roteiro = Mais(kEditarItem, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}}),
     .dialogos = {{kDesce, kDesce, kDesce, kDesce, kDesce, kEnter}},
     .vistos = {T("TfOtr_ConsultaTipo")},
     .erros = {T(kExportacaoSoEX)},
     .tipo = 6},
    {.nome = "exportacao_para_ex_abre_a_exportacao",
     .antes = "update CADASTRO_ENDERECO set UF = 'EX' where FK_CADASTRO = 31",
     .roteiro = Mais(kEditarItem, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}}),
     .dialogos = {{kDesce, kDesce, kDesce, kDesce, kDesce, kEnter}, {}},
     .vistos = {T("TfOtr_ConsultaTipo"), T("TfMov_NotaFiscalItemExportacao")},
     .tipo = 6},
    // The weapon typed in the form and the kind reach the database with the invoice.
    {.nome = "arma_digitada_grava_com_a_nota",
     .roteiro = Mais(kEditarItem, {{.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space},
                                   {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                                   {.tecla = Qt::Key_F10}}),
     .dialogos = {{kDesce, kDesce, kEnter},
                  {{.tecla = Qt::Key_F2},
                   {.foco = "DBBtnEd_Serie", .texto = "A123"},
                   {.foco = "DbMm_Descricao", .texto = "PISTOLA 380"},
                   {.foco = "DbEd_SerieCano", .texto = "C456"},
                   {.tecla = Qt::Key_F10},
                   {.tecla = Qt::Key_Escape}},
                  {{.tecla = Qt::Key_N}}},
     .vistos = {T("TfOtr_ConsultaTipo"), T("TfMov_NotaFiscalItemArmamentos"), T(kDuplicatas)},
     .tipo = 3,
     .contagem = "select count(*) from NOTA_FISCAL_ITEM I join NOTA_FISCAL_ITEM_ARMAMENTOS A on "
                 "A.FK_NOTA_FISCAL_ITEM = I.ID where I.TIPO_INFORMACAO_ADICIONAL = 3 and A.NRO_SERIE_CANO = 'C456'",
     .linhas = 1},
    // The other information of the item and of the invoice: read-only while viewed, typed while edited.
    {.nome = "outras_info_do_item_vista",
     .roteiro = Mais(kVer, {{.foco = "Btn_OutrasInfo", .tecla = Qt::Key_Space}}),
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalItemOutrasInfo")}},
    {.nome = "outras_info_do_item_em_edicao",
     .roteiro = Mais(kEditarItem, {{.foco = "Btn_OutrasInfo", .tecla = Qt::Key_Space}}),
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalItemOutrasInfo editável")}},
    {.nome = "outras_info_da_nota_vista",
     .roteiro = Mais(kVer, {{.foco = "Btn_NFOutrasInfo", .tecla = Qt::Key_Space}}),
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalOutrasInformacoes")}},
    {.nome = "outras_info_da_nota_em_edicao_em_calculo_manual",
     .antes = "update NOTA_FISCAL set CALCULO_TIPO = 1",
     .roteiro = Mais(kEditarItem, {{.foco = "Btn_NFOutrasInfo", .tecla = Qt::Key_Space}}),
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalOutrasInformacoes editável")}},
    // "Alteração em Lote": the CFOP item gives every item the invoice's CFOP, in memory until the
    // invoice is saved (an invoice issued by others, which no automatic recalculation redoes); a
    // tax item opens its dialog, which Esc leaves without a change.
    {.nome = "alteracao_em_lote_do_cfop_em_todos_os_itens",
     .antes = "update NOTA_FISCAL set FK_CFOP = 3, EMISSAO_TIPO = 1",
     .roteiro = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                 {.foco = "Grade", .tecla = Qt::Key_Home},
                 {.tecla = Qt::Key_F3},
                 {.foco = "MnBtn_AlteracaoLote", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Down},
                 {.tecla = Qt::Key_Return}},
     .cfopItens = "5405|5405"},
    {.nome = "alteracao_em_lote_da_cofins_abre_o_dialogo",
     .roteiro = {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                 {.foco = "Grade", .tecla = Qt::Key_Home},
                 {.tecla = Qt::Key_F3},
                 {.foco = "MnBtn_AlteracaoLote", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Up},
                 {.tecla = Qt::Key_Up},
                 {.tecla = Qt::Key_Return}},
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalAtualizaItens editável")},
     .cfopItens = "5102|5102"},
    {.nome = "rastreabilidade_abre_os_lotes_do_item",
     .roteiro = Mais(kVer, {{.foco = "Btn_RastreabilidadeItem", .tecla = Qt::Key_Space}}),
     .dialogos = {{}},
     .vistos = {T("TfMov_NotaFiscalItemRastreio")}},
};

class DetalhamentoDoItem : public BaseTelaNotaFiscal, public testing::WithParamInterface<CasoDetalhe> {
protected:
    void SetUp() override
    {
        BaseTelaNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The traceability button is hidden under layout 2.00, so the layout is set before any
        // form is created; the case that presses this button depends on it.
        GSysCfg()->Empresa(21)->Fiscal()->NFe()->NFeVersao = TNfeLy_Versao400;
    }
};

TEST_P(DetalhamentoDoItem, PeloTeclado)
{
    const CasoDetalhe &c = GetParam();
    // The change goes in before the screen opens, so the form's first search already finds it.
    if (c.antes)
        Executar(T(c.antes));
    QStringList lVistos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // Each action holds a pointer to lVistos, which therefore has to be declared before the
    // responder and outlive it. The actions are used up in order, one for each window that
    // appears.
    for (const auto &d : c.dialogos)
        lAcoes << NotarETeclar(&lVistos, NomeEditavel, d);
    RespostasDialogos lRespostas(lAcoes);
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // Keys reach the control that has the focus, and Qt gives focus only inside the active window.
    QApplication::setActiveWindow(t);
    TocarPassos(t, c.roteiro);
    EXPECT_EQ(lVistos, c.vistos) << lVistos.join(T(" | ")).toStdString();
    EXPECT_EQ(Erros, c.erros) << Erros.join(T(" | ")).toStdString();
    // Has to be read before the CFOP loop below, which moves the dataset away from the current
    // item and leaves it at the end.
    EXPECT_EQ(t->FMov_NtFiscalItem->Campo(T("TIPO_INFORMACAO_ADICIONAL"))->AsInteger(), c.tipo);
    if (c.contagem)
        EXPECT_EQ(Inteiro(T(c.contagem)), c.linhas) << c.contagem;
    if (c.cfopItens) {
        QStringList lCfops;
        TAbsDtSet *d = t->FMov_NtFiscalItem->DtSet();
        // Walks the entity's dataset rather than querying the table, because the batch change
        // stays in memory until the invoice is saved.
        for (d->First(); !d->Eof(); d->Next())
            lCfops << t->FMov_NtFiscalItem->Campo(T("LKP_CFOP"))->AsString();
        EXPECT_EQ(lCfops.join(QLatin1Char('|')), T(c.cfopItens));
    }
    if (std::string(c.nome) == "tipo_3_guardado_abre_as_armas_sem_perguntar")
        SalvarTela(t, T("TfMov_NotaFiscal_itens"));
    // Some scripts save and leave edit mode by themselves, while others end with the invoice, or
    // the item inside it, still in edit. Both states are looked at so that only an edit really
    // open is cancelled, from the inside out.
    if (t->EmEdicao()) {
        if (t->EditandoItem())
            t->FMov_NtFiscalItem->Cancelar();
        t->Entidade()->Cancelar();
    }
    delete t;
}

INSTANTIATE_TEST_SUITE_P(TfMov_NotaFiscal, DetalhamentoDoItem, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// "Alteração em Lote" works on an invoice being edited, between item edits, with automatic taxes.
TEST_F(DetalhamentoDoItem, AlteracaoEmLoteSoNaEdicaoAutomatica)
{
    struct Caso {
        const char *nome;
        const char *antes;
        std::vector<Passo> roteiro;
        bool habilitado;
    };
    const std::vector<Passo> lVer = kVer;
    // The manual-calculation case stays last: its update remains in the database for the rest of
    // the loop, so any case placed after it would also run with manual taxes and find the button
    // disabled.
    const Caso kCasosLote[] = {
        {"vista", nullptr, lVer, false},
        {"editada", nullptr, {kEditarItem.begin(), kEditarItem.end() - 1}, true},
        {"item_em_edicao", nullptr, kEditarItem, false},
        {"calculo_manual", "update NOTA_FISCAL set CALCULO_TIPO = 1", {kEditarItem.begin(), kEditarItem.end() - 1}, false},
    };
    for (const Caso &c : kCasosLote) {
        if (c.antes)
            Executar(T(c.antes));
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        ASSERT_NE(t, nullptr);
        QApplication::setActiveWindow(t);
        TocarPassos(t, c.roteiro);
        // The invoice's edit mode alone is not enough: the button is enabled in just one of the
        // four states, with the invoice in edit, no item open and automatic calculation.
        EXPECT_EQ(t->findChild<QWidget *>(T("MnBtn_AlteracaoLote"))->isEnabled(), c.habilitado) << c.nome;
        if (t->EmEdicao()) {
            if (t->EditandoItem())
                t->FMov_NtFiscalItem->Cancelar();
            t->Entidade()->Cancelar();
        }
        delete t;
    }
}

// A sale item's product with detailing offers it: the former kind's rows go and the new one comes
// filled from the product; no keeps everything; the same kind asks nothing; a product without
// detailing takes the detail away.
TEST_F(DetalhamentoDoItem, DetalhamentoDoProduto)
{
    // The three counts cover the old and the new kind together, so a case shows both that the
    // former rows went away and that the new one arrived. Replacing medicines by a weapon expects
    // 1, 0 and 0; refusing expects 0, 1 and 0.
    struct Caso {
        const char *nome;
        const char *antes;
        int produto;
        std::vector<int> respostas;
        QStringList perguntas;
        int tipo;
        int armas, medicamentos, combustiveis;  // the current item's rows afterwards
    };
    const char *const kCombustivel = "execute block as begin "
                                     "update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 4; "
                                     "insert into NOTA_FISCAL_ITEM_COMBUSTIVEL (ID, FK_NOTA_FISCAL_ITEM, CODIF_AUTORIZACAO) "
                                     "select ID, ID, '123' from NOTA_FISCAL_ITEM; end";
    // In the same-kind case the product and the item are both of kind 3, so nothing is asked and
    // no weapon row is filled in either. In the last case the product has no detailing, and the
    // fuel row goes and the kind falls to 0 without a question.
    const Caso kCasosProduto[] = {
        {"arma_no_lugar_dos_medicamentos", kArmaNoProduto102, 102, {Qt::Key_Return}, {T(kPreencherDetalhamento)}, 3, 1,
         0, 0},
        {"recusado_mantem_o_item", kArmaNoProduto102, 102, {Qt::Key_Escape}, {T(kPreencherDetalhamento)}, 2, 0, 1, 0},
        {"mesmo_tipo_nada_pergunta",
         "execute block as begin insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO) values (1, 102, 3); "
         "update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 3; end",
         102, {}, {}, 3, 0, 0, 0},
        {"sem_detalhamento_tira_o_combustivel", kCombustivel, 102, {}, {}, 0, 0, 0, 0},
    };
    for (const Caso &c : kCasosProduto) {
        SCOPED_TRACE(c.nome);
        // All rounds share one database and the scripts insert fixed or copied ids, so the rows of
        // the round before must go first or the inserts would collide. The kind of the items needs
        // no reset, since every script sets it.
        Executar(T("delete from PRODUTO_DETALHAMENTO"));
        Executar(T("delete from NOTA_FISCAL_ITEM_MEDICAMENTO"));
        Executar(T("delete from NOTA_FISCAL_ITEM_COMBUSTIVEL"));
        Executar(T(c.antes));
        QStringList lPerguntas;
        QList<RespostasDialogos::TAcao> lAcoes;
        // A question nobody expected is said and answered no, never left waiting.
        std::vector<int> lTeclas = c.respostas;
        // The two spare answers come after the expected ones and are used only if more questions
        // appear; each such question then shows up in lPerguntas and fails the comparison.
        lTeclas.insert(lTeclas.end(), {Qt::Key_Escape, Qt::Key_Escape});
        for (const int k : lTeclas)
            lAcoes << [&lPerguntas, k](QWidget *w) {
                lPerguntas << TextoDialogo(w);
                Tecla(w, Qt::Key(k));
            };
        RespostasDialogos lRespostas(lAcoes);
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        ASSERT_NE(t, nullptr);
        QApplication::setActiveWindow(t);
        TocarPassos(t, kEditarItem);
        // The product is set as its lookup sets it; the item raises the detailing for a sale.
        t->FMov_NtFiscalItem->Campo(T("FK_PRODUTO"))->SetAsInteger(c.produto);
        // Lets events queued by the product change run before the results are read.
        QApplication::processEvents();
        EXPECT_EQ(lPerguntas, c.perguntas) << lPerguntas.join(T(" | ")).toStdString();
        EXPECT_EQ(t->FMov_NtFiscalItem->Campo(T("TIPO_INFORMACAO_ADICIONAL"))->AsInteger(), c.tipo);
        EXPECT_EQ(t->FCad_ArmamentosDetalhes->DtSet()->RecordCount(), c.armas);
        EXPECT_EQ(t->FCad_MedicamentoDetalhes->DtSet()->RecordCount(), c.medicamentos);
        EXPECT_EQ(t->FCad_CombustivelDetalhes->DtSet()->RecordCount(), c.combustiveis);
        // The new row takes its description from the product's detailing. That detailing has no
        // serial numbers, so both serial fields are expected to hold three dots until someone
        // types them.
        if (c.armas == 1) {
            EXPECT_EQ(t->FCad_ArmamentosDetalhes->Campo(T("NRO_SERIE_ARMA"))->AsString(), T("..."));
            EXPECT_EQ(t->FCad_ArmamentosDetalhes->Campo(T("NRO_SERIE_CANO"))->AsString(), T("..."));
            EXPECT_EQ(t->FCad_ArmamentosDetalhes->Campo(T("DESCRICAO"))->AsString(), T("REVOLVER"));
        }
        t->FMov_NtFiscalItem->Cancelar();
        t->Entidade()->Cancelar();
        delete t;
    }
}

// "Rastreabilidade Produto" is offered from NF-e layout 4.00 on.
TEST_F(DetalhamentoDoItem, RastreabilidadeSoNoLayout400)
{
    // A new form is built in each round because the button's visibility is settled as the form is
    // created. The loop ends with layout 2.00 in the settings, and the next SetUp puts 4.00 back.
    for (const bool l400 : {true, false}) {
        GSysCfg()->Empresa(21)->Fiscal()->NFe()->NFeVersao = l400 ? TNfeLy_Versao400 : TNfeLy_Versao200;
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        ASSERT_NE(t, nullptr);
        // isHidden tells whether the button itself was hidden, whereas isVisible would also be
        // false merely because the form or the page around it is not showing.
        EXPECT_EQ(t->findChild<QWidget *>(T("Btn_RastreabilidadeItem"))->isHidden(), !l400) << l400;
        delete t;
    }
}

}  // namespace
