/*
 * Answers the catalogue's lookups from the test instead of from an operator, through the one
 * shared Interceptador slot. Descrever copies the description and searches nothing, which is
 * enough to compare condition texts; the result cases answer with an empty or a Null value to
 * reach each lookup's conversion; CatalogoNoBanco::Responder runs the real form over rows the test
 * has inserted and answers with the key of the matching one. An interceptor stays installed until
 * it is replaced or cleared, so a test installs its own before the lookup, and tests whose fixture
 * does not clear it do so themselves.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>

#include "BaseConsulta.h"
#include "DiretorioCEP.h"
#include "TAbsTransaction.h"
#include "TBaseDadosCEP.h"
#include "TDataSet.h"
#include "TPZ_DataBase.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifCns_Generica.h"
#include "uT_TipoComumException.h"

// What the catalogue lookups describe and what they give back: the conditions
// they build, the rows their rules keep or leave out, the conversions of a
// search left with ESC or of a Null key, and the postal-code directory.

namespace {

// The description a lookup handed to Execute, and what the search gives back.
struct Descricao {
    TConsultaDef def;
    bool automatico = false;
    TAbsDataBase *base = nullptr;
};

// Installs a temporary interceptor, calls the lookup and gives back what it described. The default
// answer is empty, as when the operator leaves; no form is built and no search is run. If the
// lookup opened two searches, the last one would win; if it opened none, the result would keep its
// defaults.
Descricao Descrever(const std::function<void()> &pLookup, const Variant &pResposta = Variant())
{
    Descricao d;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        d.def = c.vDefinicao;
        d.automatico = c.ConsultaAutomatico();
        d.base = c.BaseDados();
        return pResposta;
    };
    pLookup();
    // The lambda refers to d and pResposta, which end with this function, so it must not stay
    // installed.
    TConsultaGenerica::Interceptador() = nullptr;
    return d;
}

struct CasoFiltro {
    const char *nome;
    std::function<void()> lookup;
    const char *filtro;
};

// The expected texts are exact, down to double spaces, odd spacing around = and the \r in two of
// them: a change in spacing fails here even if the SQL means the same. Three rules show in the
// cases. A list of types becomes an "in" list, so Venda and DevVenda give (0, 2). A condition of
// blanks counts as none in FaturaPrazo, which leaves (ID <> 0) alone. Cartao appends the caller's
// condition as it is, so the caller brings its own leading " and ".
const CasoFiltro kFiltros[] = {
    {"conta_corrente_banco_caixa_empresa_5",
     [] { TPZ_ConsultaComum::ContaCorrente(5, {CCTp_Banco, CCTp_Caixa}, false, false, false); },
     "CC.STATUS =0 and ((TIPO_CONTA = 0) or  (TIPO_CONTA = 1)) and ((FK_EMPRESA = 5) or (FK_EMPRESA Is Null))"},
    {"conta_corrente_sem_nada", [] { TPZ_ConsultaComum::ContaCorrente(0, {}, false, false, false); }, "CC.STATUS =0"},
    {"tipo_pedido_ajuste_fiscal",
     [] { TPZ_Consulta::TipoPedido(QList<TTipoPedidoTipo>{TpPedTp_AjusteFiscal}, "TpPed.ID > 3", false); },
     "TpPed.TIPO in (17) AND TpPed.ID > 3"},
    {"tipo_pedido_venda_devolucao", [] { TPZ_Consulta::TipoPedido(QList<TTipoPedidoTipo>{TpPedTp_Venda, TpPedTp_DevVenda}, "", false); },
     "TpPed.TIPO in (0, 2)"},
    {"usuario_funcionario_com_condicao", [] { TPZ_Consulta::UsuarioFuncionario("X"); },
     "(X) and (CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)"},
    {"usuario_funcionario_sem_condicao", [] { TPZ_Consulta::UsuarioFuncionario(); },
     "(CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)"},
    {"usuario_suporte", [] { TPZ_Consulta::UsuarioSuporte(); }, "(CF.TIPO in (1,7,8,6)) and (USU.STATUS = 0)"},
    {"operacao_st_sem_condicao", [] { TPZ_Consulta::Operacao_ST(); }, "(Op.ID > 0)"},
    {"fatura_prazo_brancos", [] { TPZ_Consulta::FaturaPrazo("   "); }, "(ID <> 0)"},
    {"fatura_prazo_condicao", [] { TPZ_Consulta::FaturaPrazo("TIPO = 1"); }, "(ID <> 0) and TIPO = 1"},
    {"classificacao_fiscal", [] { TPZ_ConsultaComum::ClassificacaoFiscal(); },
     " (ClsFsc.status = 0)  and (char_length(classificacao) = 8)"},
    {"classificacao_sem_similar", [] { TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(123); },
     "(FK_CLASSIFICACAO =123)"},
    {"funcionario_banco_horas", [] { TPZ_ConsultaComum::FuncionarioBancoHoras(); },
     "(Cad.STATUS = 1) and (Cad.CHK_FUNCIONARIO = 'S' )"},
    {"conta_corrente_caixa", [] { TPZ_Consulta::ContaCorrente(CCTp_Caixa); }, "CC.STATUS =0 and (TIPO_CONTA = 1)"},
    {"conta_corrente_boleto", [] { TPZ_Consulta::ContaCorrenteBoleto(4); },
     "(CCB.FK_CONTA_CORRENTE = 4) and (CCB.STATUS = 0)"},
    {"conta_a_pagar", [] { TPZ_Consulta::Conta(CtaOr_CtaPagar, "CT.DOCUMENTO is not null"); },
     "CT.DOCUMENTO is not null and (CT.ORIGEM = 1)"},
    {"referencia_fornecedor_12", [] { TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(12); },
     "(PF.FK_FORNECEDOR = 12) and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"},
    {"codigo_barra_condicao_da_nota", [] { TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco("TIPO <> 1"); },
     "TIPO <> 1 and (CB.COD_BAR_CAIXA <> 'S') and  (Pr.STATUS = 0) and (PR.TIPO <>1) "},
    {"empresa_grupo_brancos", [] { TPZ_Consulta::EmpresaGrupo("  "); }, "(CadG.STATUS = 1)"},
    {"horario_rep_ativos", [] { TPZ_Consulta::HorarioREP(true); }, "(STATUS <> 2) and (STATUS <> 1)"},
    {"relogio_rep_empresa_funcionario", [] { TPZ_Consulta::RelogioREP(3, true); },
     "(FK_EMPRESA = 3 or FUNC_MULTI_EMPRESA='S') and STATUS = 0 and REP_TIPO = 0"},
    {"pedido_compra_ultimos", [] { TPZ_Consulta::PedidoCompraUltimoPorProdutoAberto(5, 3, 2); },
     "(Ped.FK_EMPRESA = 2) and (PedIt.FK_PRODUTO = 5) and (Ped.STATUS in (1,0)) and (TpPed.TIPO = 1)"},
    {"escola_lista", [] { TPZ_Consulta::EscolaLista(); }, "(l.TIPO = 6) and  (l.STATUS  =0)"},
    {"cest_sem_classificacao", [] { TPZ_Consulta::CEST(0); }, "Cest.STATUS = 0"},
    {"caixa_tudo_zero", [] { TPZ_Consulta::Caixa(0, 0, 0, 0); }, ""},
    {"mesa_aplica_condicao", [] { TPZ_Consulta::Mesa("Ms.NRO_MESA > 2"); }, "Ms.NRO_MESA > 2"},
    {"regiao_micro_condicao", [] { TPZ_Consulta::RegiaoMicro("rg_micro.ID > 1"); }, "rg_micro.ID > 1"},
    {"regiao_sub_micro_condicao", [] { TPZ_Consulta::RegiaoSubMicro("rg_sub.ID > 1"); }, "rg_sub.ID > 1"},
    {"regiao_entrega_condicao", [] { TPZ_Consulta::RegiaoEntrega("ID > 1"); }, "STATUS = 0 and ID > 1"},
    {"mfe_condicao", [] { TPZ_Consulta::MfeEquipamento("MFE.ID > 1"); }, "MFE.TIPO_EQUIPAMENTO = 1 and MFE.ID > 1"},
    {"cartao_condicao_colada", [] { TPZ_Consulta::Cartao(false, " and c.ID > 0"); },
     "c.STATUS=0 and c.TIPO =0\r and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2) and c.ID > 0"},
    {"pedido_convenio", [] { TPZ_Consulta::PedidoConvenio(" "); }, "Ped.STATUS <> 4"},
    {"financeiro_alt_condicao", [] { TPZ_Consulta::FinanceiroAlt("FIN.VALOR > 0"); },
     "FIN.ORIGEM = 3\rand FIN.TIPO_MOVIMENTO = 6 and FIN.VALOR > 0"},
};

class CatalogoFiltro : public BaseConsultaCatalogo, public testing::WithParamInterface<CasoFiltro> {};

}  // namespace

TEST_P(CatalogoFiltro, MontaACondicaoDaConsulta)
{
    // std::string on one side makes this a comparison of contents; two const char pointers would
    // be compared as addresses.
    EXPECT_EQ(Descrever(GetParam().lookup).def.SQLFiltro.toStdString(), GetParam().filtro);
}

INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoFiltro, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- Leaving with ESC, or choosing a row whose key is Null --------------------

namespace {

// The lookup's answer is held as text so that numeric and text lookups fit one table; Num does the
// conversion for the numeric ones.
struct CasoResultado {
    const char *nome;
    std::function<QString()> lookup;
    const char *esc;     // the operator left with ESC
    const char *nulo;    // the chosen row's key is Null
};

QString Num(qint32 v)
{
    return QString::number(v);
}

// Numeric lookups give 0 in both cases. Text lookups differ: CFOP_Codigo gives an empty text for
// both, ProdutoReferenciaSemPreco an empty text for ESC but "0" for a Null key, and
// ClassificacaoFiscalResultClass "0" for both. A caller that tests for no choice has to know which
// of these it gets.
const CasoResultado kResultados[] = {
    {"cfop", [] { return Num(TPZ_Consulta::CFOP()); }, "0", "0"},
    {"cfop_codigo", [] { return TPZ_Consulta::CFOP_Codigo(); }, "", ""},
    {"rtc_cclasstrib", [] { return TPZ_Consulta::RTC_cClassTrib(); }, "", ""},
    {"classificacao_por_codigo", [] { return TPZ_ConsultaComum::ClassificacaoFiscalResultClass(255); }, "0", "0"},
    {"referencia", [] { return TPZ_ConsultaComum::ProdutoReferenciaSemPreco(); }, "", "0"},
    {"codigo_barra", [] { return TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco(); }, "", "0"},
    {"setor_sigla", [] { return TPZ_Consulta::ProdutoSetorSigla(); }, "", "0"},
    {"observacao_texto", [] { return TPZ_Consulta::Observacao(); }, "", ""},
    {"fatura_prazo", [] { return Num(TPZ_Consulta::FaturaPrazo(QString())); }, "0", "0"},
    {"estoque_unificado", [] { return TPZ_ConsultaComum::EstoqueUnificado(1); }, "", ""},
    {"movimentacao", [] { return Num(TPZ_Consulta::MovimentacaoFiscalProdutoComercioMensal(0, 1, 1, 2024)); }, "0", "0"},
    {"vale_presente_lote", [] { return Num(TPZ_Consulta::ValePresenteLote("ID = 1")); }, "0", "0"},
};

// Rests on BaseConsulta, whose TearDown does not touch the interceptor, so the test clears it at
// its end.
class CatalogoResultado : public BaseConsulta, public testing::WithParamInterface<CasoResultado> {};

}  // namespace

TEST_P(CatalogoResultado, EscENuloDaoZeroOuTextoVazio)
{
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant(); };
    EXPECT_EQ(GetParam().lookup().toStdString(), GetParam().esc);
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant::Null(); };
    EXPECT_EQ(GetParam().lookup().toStdString(), GetParam().nulo);
    TConsultaGenerica::Interceptador() = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoResultado, testing::ValuesIn(kResultados),
                         [](const auto &info) { return std::string(info.param.nome); });

// Runs without a fixture and so without setting up a database: these lookups have to refuse before
// they need one.
TEST(CatalogoDescontinuado, RecusaSemAbrirConsulta)
{
    int lExecucoes = 0;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) {
        ++lExecucoes;
        return Variant();
    };
    for (const std::function<void()> &f : std::initializer_list<std::function<void()>>{
             [] { TPZ_Consulta::PrincipioAtivo(); }, [] { TPZ_Consulta::DCB(); }, [] { TPZ_Consulta::ClasseTerapeuta(); }}) {
        try {
            f();
            ADD_FAILURE();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            EXPECT_STREQ(e.what(), "Consulta descontinuada!");
        }
    }
    TConsultaGenerica::Interceptador() = nullptr;
    // Shows that the refusal comes before Execute, not after the operator has searched.
    EXPECT_EQ(lExecucoes, 0);
}

// ---- Rows on the schema ----------------------------------------------------------

namespace {

// Runs the lookup's search as the search form runs it and answers with the key
// of the first row whose pCampo is pValor; pFiltro (index, text) searches first.
class CatalogoNoBanco : public BaseConsultaCatalogo {
protected:
    // Only installs the answer; the search runs when the test calls a lookup, and again for each
    // later lookup until the interceptor is replaced. With an empty pCampo no row is chosen and
    // the lookup ends as with ESC, yet FLinhas is still filled, which suits tests that look just
    // at the rows.
    void Responder(const QString &pCampo, const Variant &pValor, int pFiltro = -1, const QString &pTexto = QString())
    {
        // The arguments are captured by value because Responder has returned by the time the
        // lookup runs. The members are reached through this, so FCampoTexto counts as it stands at
        // the time of the search.
        TConsultaGenerica::Interceptador() = [=, this](TConsultaGenerica &c) {
            auto f = FormDaDescricao(c);
            if (pFiltro >= 0) {
                f->CmbBox_FiltrarPor->SetItemIndex(pFiltro);
                f->Ed_TextValorCampo->setText(pTexto);
            }
            f->Pesquisar();
            TDataSet *d = f->ConsultaDataSet();
            // Emptied at each search, so the lists describe the last lookup called and not a sum
            // of all.
            FLinhas.clear();
            FTextos.clear();
            Variant r;
            // Goes through all the rows even after a match, so that FLinhas holds the full result
            // in its order.
            for (d->First(); !d->Eof(); d->Next()) {
                FLinhas << d->FieldByName(c.vDefinicao.FieldResult)->AsString();
                // DisplayText is what the grid shows, after the lookup's own text conversion; the
                // stored value would hide it.
                if (!FCampoTexto.isEmpty())
                    FTextos << d->FieldByName(FCampoTexto)->DisplayText();
                // IsEmpty keeps the first match. Both sides are compared as text, so Variant(9)
                // finds a numeric column holding 9 and "5102" a text column.
                if (r.IsEmpty() && !pCampo.isEmpty() && d->FieldByName(pCampo)->Value().AsString() == pValor.AsString())
                    r = d->FieldByName(c.vDefinicao.FieldResult)->Value();
            }
            f->ConsultaTransaction()->Rollback();
            return r;
        };
    }
    QStringList FLinhas;
    // The field whose shown text goes into FTextos; while it is empty, none is collected.
    QString FCampoTexto;
    QStringList FTextos;
};

}  // namespace

TEST_F(CatalogoNoBanco, CfopCodigoDaOTextoECfopOId)
{
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (7, '5102', 'VENDA DE MERCADORIA')");
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (8, '6102', 'VENDA FORA DO ESTADO')");
    Responder("CFOP", Variant("5102"));
    // The same row answers both lookups: one takes its CFOP text, the other its ID. FLinhas then
    // has 2 entries, not 4, because the second search cleared the first.
    EXPECT_EQ(TPZ_Consulta::CFOP_Codigo(), QStringLiteral("5102"));
    EXPECT_EQ(TPZ_Consulta::CFOP(), 7);
    EXPECT_EQ(FLinhas.size(), 2);
}

TEST_F(CatalogoNoBanco, TextoComAspaEBuscadoComoTexto)
{
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (1, '5102', 'D''AGUA MINERAL')");
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (2, '5405', 'OUTRA')");
    // Option 1 is the description.
    Responder(QString(), Variant(), 1, QStringLiteral("D'AGUA"));
    TPZ_Consulta::CFOP();
    EXPECT_EQ(FLinhas, QStringList{QStringLiteral("1")});
    // Pasted into the statement, this text would add a condition true for both rows and list them;
    // as a plain value it matches no description.
    Responder(QString(), Variant(), 1, QStringLiteral("x' or '1'='1"));
    TPZ_Consulta::CFOP();
    EXPECT_TRUE(FLinhas.isEmpty());
}

TEST_F(CatalogoNoBanco, OperacaoSTNuncaOfereceOId0)
{
    Executar("insert into OPERACAO_ST (ID, DESCRICAO) values (0, 'NENHUMA')");
    Executar("insert into OPERACAO_ST (ID, DESCRICAO) values (1, 'SUBSTITUICAO')");
    Responder(QString(), Variant());
    TPZ_Consulta::Operacao_ST();
    EXPECT_EQ(FLinhas, QStringList{QStringLiteral("1")});
}

TEST_F(CatalogoNoBanco, FaturaPrazoNuncaListaOId0EMostraOTipoPorExtenso)
{
    Executar("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (0, 'SEM PRAZO', 0)");
    Executar("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (1, 'TRINTA DIAS', 0)");
    Executar("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (2, 'DIA DEZ', 1)");
    FCampoTexto = QStringLiteral("TIPO");
    Responder(QString(), Variant());
    TPZ_Consulta::FaturaPrazo(QString());
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(FLinhas, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(FTextos, (QStringList{QStringLiteral("Corrido"), QStringLiteral("Fixo")}));
    TPZ_Consulta::FaturaPrazo(false, QStringLiteral("TIPO = 1"));
    EXPECT_EQ(FLinhas, QStringList{QStringLiteral("2")});
}

// Valid on the first and on the last day, as the tax-reform tables are read elsewhere.
TEST_F(CatalogoNoBanco, ClassTribValidoNoPrimeiroENoUltimoDia)
{
    // Dates are worked out from today because the lookup compares with the current date; fixed
    // ones would make the test fail later.
    const QString lHoje = QDate::currentDate().toString(Qt::ISODate);
    const QString lOntem = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString lAmanha = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    // The id replaces %1 first; the four texts then replace %2 to %5 in one pass, so a text is not
    // itself searched for markers. A quote in the CST is doubled for the literal, and %5 brings
    // its own quotes because an empty end date has to become null, meaning no end.
    const auto Linha = [&](int pId, const char *pCST, const char *pClass, const QString &pIni, const QString &pFim) {
        Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                                "DATA_INI, DATA_FIM) values (%1, '%2', 'CST', '%3', 'CLASS', '%4', %5)")
                     .arg(pId)
                     .arg(QString::fromLatin1(pCST).replace(QLatin1Char('\''), QStringLiteral("''")),
                          QString::fromLatin1(pClass), pIni,
                          pFim.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + pFim + QLatin1Char('\'')));
    };
    Linha(1, "000", "000001", lHoje, QString());   // starts today
    Linha(2, "000", "000002", lOntem, lHoje);      // ends today
    Linha(3, "000", "000003", lAmanha, QString()); // not yet
    Linha(4, "000", "000004", "2020-01-01", lOntem);  // over
    Linha(5, "1'2", "000005", lOntem, QString());
    Responder(QString(), Variant());
    TPZ_Consulta::RTC_cClassTrib();
    // The keys are the class codes. Row 3 starts tomorrow and row 4 ended yesterday, so both are
    // left out; the open end of rows 1 and 5 does not exclude them.
    EXPECT_EQ(FLinhas, (QStringList{"000001", "000002", "000005"}));
    // A CST holding a quote is searched as that exact text.
    TPZ_Consulta::RTC_cClassTrib(QStringLiteral("1'2"));
    EXPECT_EQ(FLinhas, QStringList{"000005"});
    TPZ_Consulta::RTC_cClassTrib(QStringLiteral("x' or '1'='1"));
    EXPECT_TRUE(FLinhas.isEmpty());
    // Here the argument is a class code and the key is the CST: class 000002 belongs to row 2,
    // whose CST is 000.
    TPZ_Consulta::RTC_CST(QStringLiteral("000002"));
    EXPECT_EQ(FLinhas, QStringList{"000"});
}

TEST_F(CatalogoNoBanco, CaixaGourmetIncluiOTurnoAbertoNoFimDoIntervalo)
{
    Executar("insert into SYS_USUARIO (ID, NOME, STATUS) values (9, 'CAIXA', 0)");
    Executar("insert into TERMINAL (ID, COD_TERMINAL) values (1, 1)");
    Executar("insert into TERMINAL (ID, COD_TERMINAL) values (2, 0)");
    // One second before, exactly on, inside, exactly on and one second after the interval from
    // 10:00 to 12:00.
    const char *const kAberturas[] = {"09:59:59", "10:00:00", "11:30:00", "12:00:00", "12:00:01"};
    int lId = 0;
    for (const char *h : kAberturas)
        Executar(QStringLiteral("insert into CAIXA (ID, ABERTURA_DATA_HORA, FK_ABERTURA_USUARIO, FK_TERMINAL) values "
                                "(%1, '2024-05-02 %2', 9, 1)")
                     .arg(++lId)
                     .arg(QLatin1String(h)));
    // A shift of a terminal with code 0 never counts.
    Executar("insert into CAIXA (ID, ABERTURA_DATA_HORA, FK_ABERTURA_USUARIO, FK_TERMINAL) values "
             "(9, '2024-05-02 11:00:00', 9, 2)");
    const TDateTime lDia = EncodeDate(2024, 5, 2);
    Responder(QString(), Variant());
    // A TDateTime counts days, so 10.0 / 24 is ten o'clock; 10 / 24 in whole numbers would be 0.
    // Both ends belong to the interval, so shifts 2, 3 and 4 remain.
    TPZ_Consulta::CaixaGourmet(0, 0, lDia + 10.0 / 24, lDia + 12.0 / 24);
    EXPECT_EQ(FLinhas, (QStringList{"2", "3", "4"}));
    // With one moment 0 there is no time condition at all.
    TPZ_Consulta::CaixaGourmet(0, 0, lDia + 10.0 / 24, 0);
    // All five shifts of terminal 1 come back, but not shift 9: its terminal has code 0, which is
    // left out with or without a time condition.
    EXPECT_EQ(FLinhas.size(), 5);
}

TEST_F(CatalogoNoBanco, ModeloDaNotaPorCodigoENuloIndefinido)
{
    Parte(50, QStringLiteral("EMPRESA"));
    Executar("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 0, 'VENDA')");
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (1, '5102', 'VENDA')");
    Executar("insert into NOTA_FISCAL (ID, NRO_NOTA, MODELO_DOC_FISCAL, FK_TIPO_PEDIDO, FK_CFOP, FK_EMPRESA, FK_CADASTRO) "
             "values (1, 10, 33, 1, 1, 50, 50)");
    Executar("insert into NOTA_FISCAL (ID, NRO_NOTA, MODELO_DOC_FISCAL, FK_TIPO_PEDIDO, FK_CFOP, FK_EMPRESA, FK_CADASTRO) "
             "values (2, 9, null, 1, 1, 50, 50)");
    Executar("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values (1, 1, 0, '3524')");
    FCampoTexto = QStringLiteral("LKP_MODELO");
    Responder(QStringLiteral("NRO_NOTA"), Variant(9));
    // The invoice without an e-document record has no key: Null, read as 0.
    EXPECT_TRUE(TPZ_ConsultaComum::NotaFiscalVariant(QString(), QStringLiteral("CHAVE_ACESSO"), true, false).IsNull());
    // The stored 33 is shown as 65, and an invoice without a model as INDEFINIDO.
    EXPECT_EQ(FTextos, (QStringList{QStringLiteral("65"), QStringLiteral("INDEFINIDO")}));
    EXPECT_EQ(TPZ_Consulta::NotaFiscal(), 9);
}

// The key says where the chosen row comes from, and the company restricts both.
TEST_F(CatalogoNoBanco, MovimentacaoFiscalDizSeEscolheuNotaOuPedido)
{
    Executar("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, ESTOQUE_ENTRADA_SAIDA) values (5, 17, 'AJUSTE', 'S')");
    Executar("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, FK_EMPRESA, DATA_COMPETENCIA, ENTRADA_SAIDA) values "
             "(21, 100, 1, 1, '2024-05-10', 'S')");
    Executar("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values "
             "(1, 21, 3, 2, 10)");
    // The order has the same ID, 21, as the invoice, so the number returned cannot tell them
    // apart; lNota has to.
    Executar("insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_TIPO_PEDIDO, DATA_EMISSAO) values "
             "(21, '55', 2, 1, 5, '2024-05-11')");
    // Order items name a product that exists.
    Executar("update or insert into PRODUTO (ID, DESCRICAO) values (3, 'PRODUTO 3') matching (ID)");
    Executar("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1, 21, 3, 1, 10)");
    // Starts as true so that the false expected for the order can come only from the lookup.
    bool lNota = true;
    Responder(QStringLiteral("LKP_ORIGEM"), Variant("Pedido"));
    EXPECT_EQ(TPZ_Consulta::MovimentacaoFiscalProdutoComercioMensal(1, 3, 5, 2024, &lNota), 21);
    EXPECT_FALSE(lNota);
    EXPECT_EQ(FLinhas.size(), 2);
    Responder(QStringLiteral("LKP_ORIGEM"), Variant("Nota Fiscal"));
    EXPECT_EQ(TPZ_Consulta::MovimentacaoFiscalProdutoComercioMensal(1, 3, 5, 2024, &lNota), 21);
    EXPECT_TRUE(lNota);
    // Company 2 has no movement, so neither source may contribute a row.
    TPZ_Consulta::MovimentacaoFiscalProdutoComercioMensal(2, 3, 5, 2024, &lNota);
    EXPECT_TRUE(FLinhas.isEmpty());
}

// ---- The postal-code directory ---------------------------------------------------

namespace {

struct CasoCEP {
    const char *nome;
    bool baseNova;
    int filtro;  // the street option
    const char *rua;
};

// The street filter is option 0 in the new layout and option 1 in the old one, and the text
// searched differs too, so both go with baseNova.
const CasoCEP kCEPs[] = {
    {"layout_novo", true, 0, "20010"},
    {"layout_antigo", false, 1, "PRIMEIRO"},
};

class CatalogoCEP : public CatalogoNoBanco, public testing::WithParamInterface<CasoCEP> {
protected:
    // The directory connection is shared beyond the test, so it is closed here, before the base
    // class cleans up; left open, it would still be there for the tests that follow.
    void TearDown() override
    {
        TBaseDadosCEP::BD()->Desconectar(true);
        CatalogoNoBanco::TearDown();
    }
};

}  // namespace

TEST_P(CatalogoCEP, AchaARuaNoDiretorio)
{
    const TConexao lConexao = OutraBase(QStringLiteral("cep.fdb"));
    {
        // A connection of its own for creating the tables, ended with this block before
        // TBaseDadosCEP opens the same base.
        TAbsDataBase lCriar;
        ASSERT_TRUE(lCriar.Conectar(lConexao));
        GetParam().baseNova ? CriarLayoutNovo(&lCriar) : CriarLayoutAntigo(&lCriar);
    }
    ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(lConexao));
    TBaseDadosCEP::BD()->SetBaseNova(GetParam().baseNova);
    TAbsDataBase *lBase = nullptr;
    TConsultaGenerica::Interceptador() = nullptr;
    Responder(QStringLiteral("CEP"), Variant("20010000"), GetParam().filtro, QString::fromLatin1(GetParam().rua));
    // Copies the function Responder installed. Interceptador() is about to be overwritten by the
    // wrapper, which records the database and then passes the call on; calling Interceptador()
    // there instead would call the wrapper itself without end.
    const auto lResponder = TConsultaGenerica::Interceptador();
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        lBase = c.BaseDados();
        return lResponder(c);
    };
    EXPECT_EQ(TPZ_ConsultaComum::CEP(), QStringLiteral("20010000"));
    EXPECT_EQ(lBase, TBaseDadosCEP::BD());
    EXPECT_EQ(FLinhas, QStringList{QStringLiteral("20010000")});
    // The main database holds no directory: the search ran on the directory's own.
    EXPECT_FALSE(TPZ_DataBase::TableExists(GetParam().baseNova ? QStringLiteral("CEPS") : QStringLiteral("MAIN")));
}

INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoCEP, testing::ValuesIn(kCEPs),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CatalogoNoBanco, CepSemDiretorioConfiguradoDizQueNaoHa)
{
    // The directory connection is shared, so it is closed first, whatever ran before.
    TBaseDadosCEP::BD()->Desconectar(true);
    int lExecucoes = 0;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) {
        ++lExecucoes;
        return Variant();
    };
    try {
        TPZ_ConsultaComum::CEP();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("A base de CEP não está configurada: informe CEP_IP e CEP_PATH da base no Zelnar.ini."));
    }
    EXPECT_EQ(lExecucoes, 0);
}
