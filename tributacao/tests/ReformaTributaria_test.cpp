/*
 * Exercises the tax reform tables through their entities, their queries and the update that fills
 * them. Entity tests fill fields and save through Gravar, which turns a refusal into its message,
 * so an empty string means the row was stored. Query tests insert periods relative to
 * current_date, so they hold on whatever day they run. Update tests set the answers of a local
 * HTTP server, run the update and then look at three things: the requests received, the log and
 * the rows in the tables.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "FakeHttpServer.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TPZ_Criptografia.h"
#include "tributacao/TCad_RTCListaServicoNacional.h"
#include "tributacao/TCad_RTC_Aliquota.h"
#include "tributacao/TCad_RTC_IBSMunicipal.h"
#include "tributacao/TCad_RTC_cClassTrib.h"
#include "tributacao/TOtr_AtualizacaoReformaTributaria.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"

// The IBS and CBS tables: their entities' checks, the rates in force today and
// the update from the vendor's API (a fake on loopback).

namespace {

// Saves and sends to the database, returning the error text or an empty string when both steps
// succeed. After a refusal the pending row is cancelled, so the same entity can take a new
// Incluir.
QString Gravar(TBaseSistema *e)
{
    try {
        e->Gravar();
        e->SendToDB();
    } catch (const Exception &x) {
        e->Cancelar();
        return x.Message();
    }
    return QString();
}

class ReformaTributaria : public BaseTemporaria {};

struct CasoClassTrib {
    const char *nome;
    const char *cst, *cstDescricao, *cclass, *cclassDescricao, *dataIni;
    const char *erro;  // "" when it saves
};
// Every row except the last spoils a single field, so the expected message can come from one rule
// only. The value " 00001" has six characters as typed but five once trimmed, and must be refused
// for its length.
const CasoClassTrib kClassTrib[] = {
    {"cst_vazio", "", "TRIBUTADA", "000001", "INTEGRAL", "01/01/2026", "Por Favor Preencha o CST!"},
    {"cst_com_2", "00", "TRIBUTADA", "000001", "INTEGRAL", "01/01/2026", "Por Favor Preencha o CST com 3 caracteres!"},
    {"sem_descricao_cst", "000", "  ", "000001", "INTEGRAL", "01/01/2026", "Por Favor Preencha a Descrição do CST!"},
    {"sem_descricao_class", "000", "TRIBUTADA", "000001", "", "01/01/2026",
     "Por Favor Preencha a Descrição do cClassTrib!"},
    {"class_vazio", "000", "TRIBUTADA", "", "INTEGRAL", "01/01/2026", "Por Favor Preencha o cClassTrib!"},
    {"class_com_5", "000", "TRIBUTADA", "00001", "INTEGRAL", "01/01/2026",
     "Por Favor Preencha o cClassTrib com 6 caracteres!"},
    {"sem_data", "000", "TRIBUTADA", "000001", "INTEGRAL", "", "Por Favor Preencha a Data de Início!"},
    // The length is taken after trimming.
    {"class_5_com_branco", "000", "TRIBUTADA", " 00001", "INTEGRAL", "01/01/2026",
     "Por Favor Preencha o cClassTrib com 6 caracteres!"},
    {"completo", "000", "TRIBUTADA", "000001", "INTEGRAL", "01/01/2026", ""},
};
// gtest finds this by argument lookup, so it has to stay in the namespace of the struct. Failures
// then show the case name instead of raw bytes.
void PrintTo(const CasoClassTrib &c, std::ostream *os) { *os << c.nome; }
class ChecksClassTrib : public ReformaTributaria, public testing::WithParamInterface<CasoClassTrib> {};

// Saves one record per case and compares the message. The final count is 0 or 1, so it also proves
// that a refused record leaves nothing in the table.
TEST_P(ChecksClassTrib, NaOrdemDaRegra)
{
    const CasoClassTrib &c = GetParam();
    std::unique_ptr<TCad_RTC_cClassTribUnitario> e(TBase::Create<TCad_RTC_cClassTribUnitario>(nullptr, FBase.get()));
    e->LoadFromDB({Variant(0)});
    e->Incluir();
    // An empty value leaves the field unset instead of writing an empty string, so the "vazio"
    // cases test a field nobody filled in.
    auto lPor = [&](const char *pCampo, const char *pValor) {
        if (*pValor)
            e->Campo(QLatin1String(pCampo))->SetAsString(QString::fromUtf8(pValor));
    };
    lPor("CST", c.cst);
    lPor("CST_DESCRICAO", c.cstDescricao);
    lPor("CCLASSTRIB", c.cclass);
    lPor("CCLASSTRIB_DESCRICAO", c.cclassDescricao);
    lPor("DATA_INI", c.dataIni);
    EXPECT_EQ(Gravar(e.get()), QString::fromUtf8(c.erro));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from RTC_CLASSTRIB")).AsInteger(), *c.erro ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(Casos, ChecksClassTrib, testing::ValuesIn(kClassTrib),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ReformaTributaria, TipoDeAliquotaComoTextoEExcluirSemChecks)
{
    // Plain SQL gets past the entity's checks, which is the only way to have a stored row with a
    // CST and a cClassTrib of one character each.
    Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                            "TIPO_ALIQUOTA, DATA_INI) values (7, '0', 'X', '1', 'Y', 2, '2026-01-01')"));
    std::unique_ptr<TCad_RTC_cClassTrib> e(TBase::Create<TCad_RTC_cClassTrib>(nullptr, FBase.get()));
    e->LoadFromDB({});
    ASSERT_EQ(e->DtSet()->RecordCount(), 1);
    TField *t = e->Campo(QStringLiteral("TIPO_ALIQUOTA"));
    // The field holds the number 2 but shows its description; the lines below go the opposite way,
    // from text to number.
    EXPECT_EQ(t->Text(), QStringLiteral("Uniforme Nacional (Referência)"));
    EXPECT_EQ(e->Campo(QStringLiteral("LKP_DESC_ClassTrib"))->AsString(), QStringLiteral("Y"));
    e->Editar();
    t->SetText(QStringLiteral("Sem Alíquota"));
    EXPECT_EQ(t->AsInteger(), 4);
    t->SetText(QStringLiteral("Outra"));
    // Text outside the known list becomes -1, while empty text becomes null, so the two can be
    // told apart.
    EXPECT_EQ(t->AsInteger(), -1);
    t->SetText(QString());
    EXPECT_TRUE(t->IsNull());
    // Drops the edits to the rate type, leaving the deletion as the only pending change.
    e->Cancelar();
    // The row breaks every check (CST of 1 character), and still goes.
    e->Excluir();
    // Deleting has to skip the checks, or a row that breaks them could not be removed through the
    // entity.
    EXPECT_EQ(Gravar(e.get()), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from RTC_CLASSTRIB")).AsInteger(), 0);
}

TEST_F(ReformaTributaria, AliquotaMunicipioEListaExigemOQueARegraPede)
{
    std::unique_ptr<TCad_RTC_Aliquota> a(TBase::Create<TCad_RTC_Aliquota>(nullptr, FBase.get()));
    a->LoadFromDB({Variant(0)});
    a->Incluir();
    // Nothing has been filled in, so the message shows that the start date is required.
    EXPECT_EQ(Gravar(a.get()), QStringLiteral("Por Favor Preencha a Data de Início!"));
    std::unique_ptr<TCad_RTC_IBSMunicipal> m(TBase::Create<TCad_RTC_IBSMunicipal>(nullptr, FBase.get()));
    m->LoadFromDB({Variant(0)});
    m->Incluir();
    EXPECT_EQ(Gravar(m.get()), QStringLiteral("Por Favor Preencha a Data de Início!"));
    std::unique_ptr<TCad_RTCListaServicoNacional> l(TBase::Create<TCad_RTCListaServicoNacional>(nullptr, FBase.get()));
    l->LoadFromDB({Variant(0)});
    l->Incluir();
    // Blanks alone count as an empty description.
    l->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("   "));
    EXPECT_EQ(Gravar(l.get()), QStringLiteral("Por favor, preencha a Descrição."));
    // The failed Gravar cancelled the previous row, so a new one must be added before the fields
    // can be filled again.
    l->Incluir();
    l->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Consultoria"));
    l->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("Inativo"));
    EXPECT_EQ(l->Campo(QStringLiteral("STATUS"))->Text(), QStringLiteral("Inativo"));
    l->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("?"));
    EXPECT_EQ(l->Campo(QStringLiteral("STATUS"))->AsInteger(), -1);
    // Puts a known status back after the -1 from the unknown text. "Ativo" is stored as 0, as the
    // last check reads it.
    l->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("Ativo"));
    EXPECT_EQ(Gravar(l.get()), QString());
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from RTC_LISTA_SERVICO_NACIONAL")).AsInteger(), 0);
}

TEST_F(ReformaTributaria, IbsPorEstadoEmVigorHojeComOPadraoParaOsSemTaxa)
{
    std::unique_ptr<TCns_IBSUF> c(TBase::Create<TCns_IBSUF>(nullptr, FBase.get()));
    c->Abrir();
    // With no period registered the query returns no rows at all, not a list of states at a
    // default rate.
    EXPECT_EQ(c->DtSet()->RecordCount(), 0);
    c->Fechar();
    // One period ended yesterday, one in force; SP has its own rate, RJ a negative one.
    Executar(QStringLiteral("insert into RTC_ALIQUOTA (ID, DATA_INI, DATA_FIM, IBS_UF_ALIQUOTA_PADRAO, "
                            "IBS_UF_ALIQUOTA_SP) values (1, current_date - 30, current_date - 1, 9, 9)"));
    // A null DATA_FIM marks an open period, and one starting today is already in force. The -1 for
    // RJ stands for no rate of its own, so RJ must show the default 0.1, just like the states left
    // null. The 9 of the ended period would stand out if it were picked.
    Executar(QStringLiteral("insert into RTC_ALIQUOTA (ID, DATA_INI, IBS_UF_ALIQUOTA_PADRAO, IBS_UF_ALIQUOTA_SP, "
                            "IBS_UF_ALIQUOTA_RJ) values (2, current_date, 0.1, 0.2, -1)"));
    // The query was closed above, so opening it again reads the rows inserted since.
    c->Abrir();
    // The 26 states and the Federal District; the code EX is left out, as the last check confirms.
    ASSERT_EQ(c->DtSet()->RecordCount(), 27);
    QStringList lLinhas;
    for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
        lLinhas << c->Campo(QStringLiteral("UF"))->AsString() + QLatin1Char('=') +
                       QString::number(c->Campo(QStringLiteral("ALIQUOTA"))->AsFloat());
    // The order is not alphabetical: TO comes first and SP, the one state with a higher rate,
    // comes last.
    EXPECT_EQ(lLinhas.first(), QStringLiteral("TO=0.1"));
    EXPECT_TRUE(lLinhas.contains(QStringLiteral("RJ=0.1")));
    EXPECT_EQ(lLinhas.last(), QStringLiteral("SP=0.2"));
    EXPECT_FALSE(lLinhas.join(QLatin1Char(' ')).contains(QStringLiteral("EX")));
}

TEST_F(ReformaTributaria, IbsMunicipalSoOsEmVigorComONomeDaCidade)
{
    // The city name is not part of the rate row. The lookup takes it from this table by
    // municipality code, so the row must exist.
    Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, SIGLA_UF) "
                            "values (1, 3550308, 'São Paulo', 'SP')"));
    Executar(QStringLiteral("insert into RTC_IBS_MUNICIPAL (ID, CODIGO_MUNICIPIO, IBS_MUN_ALIQUOTA, DATA_INI, DATA_FIM) "
                            "values (1, 3550308, 0.05, current_date - 10, current_date - 1)"));
    Executar(QStringLiteral("insert into RTC_IBS_MUNICIPAL (ID, CODIGO_MUNICIPIO, IBS_MUN_ALIQUOTA, DATA_INI, DATA_FIM) "
                            "values (2, 3550308, 0.07, current_date, null)"));
    std::unique_ptr<TCns_IBSMun> c(TBase::Create<TCns_IBSMun>(nullptr, FBase.get()));
    c->Abrir();
    // The period that ended yesterday is left out; only the open one starting today remains, with
    // 0.07.
    ASSERT_EQ(c->DtSet()->RecordCount(), 1);
    EXPECT_EQ(c->Campo(QStringLiteral("LKP_MUNICIPIO"))->AsString(), QStringLiteral("São Paulo"));
    EXPECT_DOUBLE_EQ(c->Campo(QStringLiteral("IBS_MUN_ALIQUOTA"))->AsFloat(), 0.07);
    std::unique_ptr<TCns_RTC_IBSMunicipal> t(TBase::Create<TCns_RTC_IBSMunicipal>(nullptr, FBase.get()));
    t->Abrir();
    // This second query does not filter by date, so the ended period is listed too.
    EXPECT_EQ(t->DtSet()->RecordCount(), 2);
    EXPECT_EQ(t->Campo(QStringLiteral("ID"))->AsInteger(), 2);  // the newest first
}

// The update against a fake API: the four paths answer what each test sets.
class Atualizacao : public BaseTemporaria {
protected:
    // Points the update at the local server and gives it a login. The answers set here return
    // empty lists, which add no rows and nothing to the log, so a test replaces just the paths it
    // is about.
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        SetGInternetStatus(true);
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", (FServidor.Url() + QStringLiteral("/api")).toUtf8());
        // The value is a user name, a colon and the password encrypted with the credentials key.
        qputenv("ZELNAR_CHAVE_API_UTIL_BASELEGAL",
                "baselegal:" + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais())
                                   .toUtf8());
        FServidor.Responder(QStringLiteral("/api/v2/sys/login"), 200, R"({"access_token":"tok-rtc"})");
        for (const char *c : {"/api/v2/reformatributaria/cclasstrib*", "/api/v1/reformatributaria/aliquota*",
                              "/api/v1/reformatributaria/ibsmunicipal*", "/api/v1/reformatributaria/listaserviconacional*"})
            FServidor.Responder(QLatin1String(c), 200, R"({"registros":[]})");
    }
    // Environment variables belong to the whole process. Left set, these two would send later
    // tests to a server that is gone.
    void TearDown() override
    {
        qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_BASELEGAL");
        BaseTemporaria::TearDown();
    }
    // Builds a new update object on each call, so a second run knows about the first only through
    // the database. Having the same name, it hides the SQL version of the base class, which the
    // using line below brings back.
    QString Executar()
    {
        std::unique_ptr<TOtr_AtualizacaoReformaTributaria> o(
            TBase::Create<TOtr_AtualizacaoReformaTributaria>(nullptr, FBase.get()));
        o->executar();
        return o->log();
    }
    using BaseTemporaria::Executar;
    // The since texts the four requests carried, decoded.
    QStringList Desde() const
    {
        QStringList r;
        for (const auto &q : FServidor.Recebidas())
            if (q.Caminho.contains(QStringLiteral("reformatributaria")))
                r << QUrl::fromPercentEncoding(q.Caminho.section(QStringLiteral("update_at="), 1).toUtf8());
        return r;
    }
    int Conta(const char *pTabela) { return Valor(QStringLiteral("select count(*) from ") + QLatin1String(pTabela)).AsInteger(); }
    // gtest creates a new fixture for each test, so neither answers nor recorded requests carry
    // over.
    TFakeHttpServer FServidor;
};

// 1767225600 is 01.01.2026 00:00:00 UTC; 1767268800 is 12:00 of that day.
const char *const kClassTribDoisRegistros = R"({"registros":[
 {"id":501,"cst":"000","cst_descricao":"Tributação integral","cclasstrib":"000001",
  "cclasstrib_descricao":"Situações tributadas integralmente","ibs_red_n_aliquota":60,"tipo_aliquota":0,
  "data_ini":1767225600,"data_fim":"","update_at":1767268800},
 {"id":502,"cst":"200","cst_descricao":"Alíquota reduzida","cclasstrib":"200001",
  "cclasstrib_descricao":"Redução de 60%","cbs_red_n_aliquota":"30.5","data_ini":1767225600,"update_at":1767225600}]})";

TEST_F(Atualizacao, TabelasVaziasPedemDesde2000EGravamPorId)
{
    // The first record has an empty "data_fim" and the second has none; one gives a rate reduction
    // as a number, the other as the text "30.5".
    FServidor.Responder(QStringLiteral("/api/v2/reformatributaria/cclasstrib*"), 200, kClassTribDoisRegistros);
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/aliquota*"), 200,
                        R"({"registros":[{"id":3,"data_ini":1767225600,"cbs_aliquota":0.9,"ibs_uf_aliquota_padrao":0.1,"ibs_uf_aliquota_sp":0.2,"update_at":1767225600}]})");
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/ibsmunicipal*"), 200,
                        R"({"registros":[{"id":8,"codigo_municipio":3550308,"ibs_mun_aliquota":0.05,"data_ini":1767225600}]})");
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/listaserviconacional*"), 200,
                        R"({"registros":[{"codigo":"01.01","descricao":"Análise de sistemas","status":0}]})");
    EXPECT_EQ(Executar(), QString());
    // With nothing stored there is no last change to start from, so all four requests ask from the
    // start of 2000.
    EXPECT_EQ(Desde(), QStringList(4, QStringLiteral("01.01.2000 00:00:00.000")));
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")), QStringLiteral("bearer tok-rtc"));
    // Timestamps in seconds become dates, and the empty "data_fim" is stored as null, which
    // coalesce shows as "aberta".
    EXPECT_EQ(Valor(QStringLiteral("select CST || '|' || CCLASSTRIB || '|' || IBS_RED_N_ALIQUOTA || '|' || "
                                   "DATA_INI || '|' || coalesce(DATA_FIM, 'aberta') from RTC_CLASSTRIB where ID = 501"))
                  .AsString(),
              QStringLiteral("000|000001|60.0000|2026-01-01|aberta"));
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select CBS_RED_N_ALIQUOTA from RTC_CLASSTRIB where ID = 502")).AsDouble(), 30.5);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select IBS_UF_ALIQUOTA_SP from RTC_ALIQUOTA where ID = 3")).AsDouble(), 0.2);
    EXPECT_EQ(Valor(QStringLiteral("select CODIGO_MUNICIPIO from RTC_IBS_MUNICIPAL where ID = 8")).AsInteger(), 3550308);
    // Without "id" the row takes its key from the generator.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from RTC_LISTA_SERVICO_NACIONAL")).AsString(),
              QStringLiteral("Análise de sistemas"));

    // Next run: since the newest change, the row changed in place, absent keys left as they were.
    FServidor.LimparRecebidas();
    FServidor.Responder(QStringLiteral("/api/v2/reformatributaria/cclasstrib*"), 200,
                        R"({"registros":[{"id":501,"cst_descricao":"Integral","update_at":1767272400}]})");
    EXPECT_EQ(Executar(), QString());
    // The starting point is the highest update_at stored, not the last one received: 1767268800 of
    // row 501 wins over 1767225600 of row 502, giving 12:00.
    EXPECT_EQ(Desde().first(), QStringLiteral("01.01.2026 12:00:00.000"));
    EXPECT_EQ(Conta("RTC_CLASSTRIB"), 2);
    // The second answer carried no "cclasstrib", so the stored 000001 must survive while the
    // description changes.
    EXPECT_EQ(Valor(QStringLiteral("select CST_DESCRICAO || '|' || CCLASSTRIB from RTC_CLASSTRIB where ID = 501")).AsString(),
              QStringLiteral("Integral|000001"));
}

TEST_F(Atualizacao, AliquotasComErroUmaLinhaNoLogEAsOutrasTabelasAtualizam)
{
    FServidor.Responder(QStringLiteral("/api/v2/reformatributaria/cclasstrib*"), 200, kClassTribDoisRegistros);
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/aliquota*"), 500, R"({"erro":"indisponível"})");
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/listaserviconacional*"), 200,
                        R"({"registros":[{"id":4,"codigo":"01.02","descricao":"Programação"}]})");
    // The log gets a heading for the table, a carriage return and the text of "erro" from the
    // answer, although the status was 500. The IBS Municipal table, left with its empty default
    // list, adds no line.
    EXPECT_EQ(Executar(), QStringLiteral("Ocorreu o seguinte erro ao atualizar as Alíquotas: \rindisponível"));
    EXPECT_EQ(Conta("RTC_CLASSTRIB"), 2);
    // This table is updated after the rates, so finding its row shows that the failure did not
    // stop the run.
    EXPECT_EQ(Conta("RTC_LISTA_SERVICO_NACIONAL"), 1);
    EXPECT_EQ(Conta("RTC_ALIQUOTA"), 0);
}

// Four bad answers, one per table. In the first, the good row has the newer update_at, one hour
// past noon, and the refused one is from midnight. Keeping only the good row would make the next
// request start at 13:00 and miss the other.
TEST_F(Atualizacao, LinhaRecusadaDesfazATabelaInteiraELixoVaiAoLog)
{
    // The second row breaks the CST check: neither row stays, so the next run asks
    // again from the same point and loses nothing.
    FServidor.Responder(QStringLiteral("/api/v2/reformatributaria/cclasstrib*"), 200,
                        R"({"registros":[{"id":1,"cst":"000","cst_descricao":"A","cclasstrib":"000001","cclasstrib_descricao":"B","data_ini":1767225600,"update_at":1767272400},
                                         {"id":2,"cst":"00","cst_descricao":"A","cclasstrib":"000002","cclasstrib_descricao":"B","data_ini":1767225600,"update_at":1767225600}]})");
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/aliquota*"), 200, "<html>garbage</html>");
    // The list holds a bare number where an object is expected.
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/ibsmunicipal*"), 200, R"({"registros":[7]})");
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/listaserviconacional*"), 200, R"({"outra":[]})");
    const QStringList lLog = Executar().split(QLatin1Char('\r'));
    // Three failures with a heading and a message each give six pieces. The fourth answer has no
    // "registros" and counts as nothing to update, so it adds none. The assert protects the
    // indexing below.
    ASSERT_EQ(lLog.size(), 6) << lLog.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lLog[0], QStringLiteral("Ocorreu o seguinte erro ao atualizar as cClassTrib: "));
    EXPECT_EQ(lLog[1], QStringLiteral("Por Favor Preencha o CST com 3 caracteres!"));
    EXPECT_EQ(lLog[2], QStringLiteral("Ocorreu o seguinte erro ao atualizar as Alíquotas: "));
    // Only the start of the message is compared.
    EXPECT_TRUE(lLog[3].startsWith(QStringLiteral("Resposta inválida da API Util"))) << lLog[3].toStdString();
    EXPECT_EQ(lLog[4], QStringLiteral("Ocorreu o seguinte erro ao atualizar as IBS Municipal: "));
    EXPECT_FALSE(lLog[5].isEmpty());
    EXPECT_EQ(Conta("RTC_CLASSTRIB"), 0);
    EXPECT_EQ(Conta("RTC_IBS_MUNICIPAL"), 0);
    EXPECT_EQ(Conta("RTC_LISTA_SERVICO_NACIONAL"), 0);
}

}  // namespace
