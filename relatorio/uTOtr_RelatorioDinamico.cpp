/*
 * Reads the catalogue of dynamic reports and their filters, and decides which entries a menu
 * offers. CarregarSysRelatorio turns rows into TSysRelatorio and settles LIBERADO, EntradasMenu
 * then filters them by origin, release and system, and CarregarFiltros fills a TConfig for one
 * chosen entry. Both loads run through NaTransacao, each in a transaction of its own. The single
 * instance is made on demand and dropped by INICIALIZAR or FINALIZAR, while the lookup dictionary
 * is shared by the process and outlives it.
 */
#include "relatorio/uTOtr_RelatorioDinamico.h"

#include <algorithm>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "TPZ_Versao.h"
#include "login/bPZ_ControleUsuario.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "relatorio/uTTrd_GerarRelatorio.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoModulo.h"
#include "enums/TTipoModuloGrupo.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "enums/TTipoModuloSubGrupo.h"

namespace {

// Returned by reference so that getInstance can fill the pointer and INICIALIZAR and FINALIZAR can
// empty it. As a static inside the function it is built on first use, whatever the order in which
// other globals start.
std::unique_ptr<TOtr_RelatorioDinamico> &Instancia()
{
    static std::unique_ptr<TOtr_RelatorioDinamico> lInstancia;
    return lInstancia;
}

// A column that must hold a value: a null one stops the load, as a wrong row would mislead the menus.
int Obrigatorio(TAbsQuery &q, const char *pCampo)
{
    return q.FieldByName(QLatin1String(pCampo)).AsVariant().AsInteger();
}

// Runs pLer in a transaction of its own on the default database, rolled back on failure.
template <class F>
void NaTransacao(F pLer)
{
    // Declared outside the try so that the catch can still roll it back.
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        // Queries that pLer declares locally are destroyed when it returns, before the commit.
        // Data needed afterwards has to be copied out, as the callers here do.
        pLer(t.get());
        // Inside the try, so a commit that fails is rolled back too. The exception then goes on to
        // the caller unchanged.
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

}  // namespace

TOtr_RelatorioDinamico::TOtr_RelatorioDinamico(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TOtr_RelatorioDinamico::~TOtr_RelatorioDinamico() = default;

void TOtr_RelatorioDinamico::AfterConstruction()
{
    TBase::AfterConstruction();
    // The dictionary is process-wide (the additional fields read it too): filled once.
    if (FieldLookupDefRelatorioDinamico().isEmpty())
        TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(FieldLookupDefRelatorioDinamico());
}

TOtr_RelatorioDinamico *TOtr_RelatorioDinamico::getInstance()
{
    // Also true after INICIALIZAR or FINALIZAR, so the next call builds a fresh instance.
    if (!Instancia())
        Instancia().reset(TBase::Create<TOtr_RelatorioDinamico>(nullptr, nullptr));
    return Instancia().get();
}

void TOtr_RelatorioDinamico::INICIALIZAR()
{
    // Deletes the instance; a pointer kept from an earlier getInstance must not be used after
    // this.
    Instancia().reset();
}

void TOtr_RelatorioDinamico::FINALIZAR()
{
    // Reports still generating read the connections that go next.
    TTrd_GerarRelatorio::AguardarTodos();
    Instancia().reset();
}

TFieldLookupDef &TOtr_RelatorioDinamico::FFieldLookupDef()
{
    return FieldLookupDefRelatorioDinamico();
}

bool TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio()
{
    return TPZ_DataBase::TableExists(QStringLiteral("SYS_RELATORIO"));
}

TSysRelatorio TOtr_RelatorioDinamico::GetSysRelatorio(qint32 pID)
{
    const std::vector<TSysRelatorio> l = CarregarSysRelatorio(pID);
    // An ID that is not in the catalogue, or whose STATUS is not 0, gives a default TSysRelatorio,
    // so callers have to check the ID of what they get.
    return l.size() == 1 ? l.front() : TSysRelatorio{};
}

// A pID of 0 leaves out the ID condition and loads every entry with STATUS 0; another value
// narrows the load to that ID. The work has two stages: rows are read in one transaction, then
// LIBERADO is looked up for the entries that need it.
std::vector<TSysRelatorio> TOtr_RelatorioDinamico::CarregarSysRelatorio(qint32 pID)
{
    std::vector<TSysRelatorio> lLista;
    std::vector<qint32> lPadrao;
    NaTransacao([&](TAbsTransaction *t) {
        TAbsQuery q(t);
        // The columns are spelled PERMICAO_ in the table, while the fields of TSysRelatorio say
        // PERMISSAO_; the SQL has to keep the table's spelling.
        q.SQL().SetText(QStringLiteral("select ID, FK_CLIENTE, FK_RELATORIO_ITEM, DESCRICAO, NAVEGACAO_MENU,\r"
                                       "trim(PERMICAO_MODULO) as PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO,\r"
                                       "PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA\r"
                                       "from SYS_RELATORIO where STATUS = :STATUS") +
                        (pID != 0 ? QStringLiteral(" and ID = :ID") : QString()));
        q.ParamByName(QStringLiteral("STATUS")).SetAsInteger(0);
        // Bound under the same condition that added the clause, as the parameter does not exist
        // otherwise.
        if (pID != 0)
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TSysRelatorio r;
            r.ID = q.FieldByName(QStringLiteral("ID")).AsInteger();
            r.FK_RELATORIO_ITEM = q.FieldByName(QStringLiteral("FK_RELATORIO_ITEM")).AsInteger();
            r.DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            r.NAVEGACAO_MENU = q.FieldByName(QStringLiteral("NAVEGACAO_MENU")).AsString();
            r.PERMISSAO_MODULO = q.FieldByName(QStringLiteral("PERMICAO_MODULO")).AsString().left(50);
            r.PERMISSAO_DESCRICAO = q.FieldByName(QStringLiteral("PERMICAO_DESCRICAO")).AsString().left(80);
            // Type, group and subgroup go through Obrigatorio, so one row with a null here ends
            // the whole load, not just that entry.
            r.PERMISSAO_TIPO = TTipoModulo(Obrigatorio(q, "PERMICAO_TIPO"));
            r.PERMISSAO_GRUPO = TTipoModuloGrupo(Obrigatorio(q, "PERMICAO_GRUPO"));
            r.PERMISSAO_SUBGRUPO = TTipoModuloSubGrupo(Obrigatorio(q, "PERMICAO_SUBGRUPO"));
            r.PERMISSAO_SISTEMA = TTipoModuloSistemaTipo(q.FieldByName(QStringLiteral("PERMICAO_SISTEMA")).AsInteger());
            // The answer for entries that are not SYS_ZELNAR; for the others it is replaced after
            // the transaction.
            r.LIBERADO = true;
            const TAbsField &c = q.FieldByName(QStringLiteral("FK_CLIENTE"));
            // FK_CLIENTE 1 marks the entry as SYS_ZELNAR. Another value, say 25, is only stored,
            // and a null leaves both fields at their defaults.
            if (!c.IsNull() && c.AsInteger() == 1) {
                r.SYS_ZELNAR = true;
                r.FK_CLIENTE = 1;
                lPadrao.push_back(r.ID);
            } else if (!c.IsNull()) {
                r.FK_CLIENTE = c.AsInteger();
            }
            lLista.push_back(r);
        }
        q.Close();
    });
    // Asked once the catalogue's transaction is over: the lookup has its own.
    for (TSysRelatorio &r : lLista)
        if (r.SYS_ZELNAR)
            r.LIBERADO = RelatorioLiberado(r.ID);
    return lLista;
}

std::vector<TSysModulo> TOtr_RelatorioDinamico::GetModulosRelatorioDinamico()
{
    return TPZ_ControleUsuario::ModulosRelatorioDinamico(nullptr);
}

// Where the table has no DESENVOLVIMENTO column every entry counts as released. Where it has one,
// only the value 1 releases; null, another number or a missing row does not.
bool TOtr_RelatorioDinamico::RelatorioLiberado(qint32 pID)
{
    if (!TPZ_DataBase::FieldExists(QStringLiteral("SYS_RELATORIO"), QStringLiteral("DESENVOLVIMENTO")))
        return true;
    // The closing true lets this lookup use the cache, so a flag changed meanwhile may not show at
    // once.
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pID), QStringLiteral("ID"), QStringLiteral("SYS_RELATORIO"),
                                                        QStringLiteral("DESENVOLVIMENTO"), QString(), nullptr, true);
    return !v.IsNull() && !v.IsEmpty() && v.AsInteger() == 1;
}

bool TOtr_RelatorioDinamico::SistemaCompativel(const TSysRelatorio &pEntrada)
{
    return SistemaCompativel(pEntrada, TPZ_Versao::GetCurrentVersionInformation().InternalName);
}

// Compares the number in the program's internal name with the code of the system the entry was
// made for. A name without a number, or with one too large for an int, matches nothing.
bool TOtr_RelatorioDinamico::SistemaCompativel(const TSysRelatorio &pEntrada, const QString &pNomeInterno)
{
    const QString lNumero = TPZ_String::GetNumber(pNomeInterno).trimmed();
    if (lNumero.isEmpty())
        return false;
    bool lOk = false;
    const qint32 lCorrente = lNumero.toInt(&lOk);
    if (!lOk)
        return false;
    const qint32 lEntrada = TPZ_Versao::CodigoSistema(pEntrada.PERMISSAO_SISTEMA);
    if (lCorrente == lEntrada)
        return true;
    // The codes of types 0, 7 and 14 stand in for one another: an entry for type 0 also fits a
    // program running under the code of type 14. Both sides have to be in this group; otherwise
    // only equal codes match.
    const qint32 lFamilia[] = {TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(0)),
                               TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(7)),
                               TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(14))};
    const auto lNaFamilia = [&](qint32 c) { return std::find(std::begin(lFamilia), std::end(lFamilia), c) != std::end(lFamilia); };
    return lNaFamilia(lCorrente) && lNaFamilia(lEntrada);
}

std::vector<TSysRelatorio> TOtr_RelatorioDinamico::EntradasMenu(bool pZelnar)
{
    // Loads the catalogue again on each call. A caller that needs both groups can load it once and
    // use the other overload twice.
    return EntradasMenu(CarregarSysRelatorio(0), pZelnar, TPZ_Versao::GetCurrentVersionInformation().InternalName);
}

std::vector<TSysRelatorio> TOtr_RelatorioDinamico::EntradasMenu(const std::vector<TSysRelatorio> &pEntradas,
                                                                bool pZelnar, const QString &pNomeInterno)
{
    std::vector<TSysRelatorio> lLista;
    for (const TSysRelatorio &r : pEntradas) {
        // With pZelnar, only SYS_ZELNAR entries of FK_CLIENTE 1 stay; without it, only those that
        // are not SYS_ZELNAR. No entry can pass both ways, and those kept stay in the order of
        // pEntradas.
        if (pZelnar ? !(r.SYS_ZELNAR && r.FK_CLIENTE == 1) : r.SYS_ZELNAR)
            continue;
        if (!r.LIBERADO || !SistemaCompativel(r, pNomeInterno))
            continue;
        lLista.push_back(r);
    }
    return lLista;
}

// Appends to pConfig->FFiltros without emptying it, so calling it twice on one TConfig lists the
// filters twice. POSICAO sets their order.
void TOtr_RelatorioDinamico::CarregarFiltros(TConfig *pConfig, const TSysRelatorio &pSysRelatorio)
{
    NaTransacao([&](TAbsTransaction *t) {
        TAbsQuery q(t);
        // The left join keeps filters that have no additional field; D_ENUMERADO_VALOR is then
        // null.
        q.SQL().SetText(QStringLiteral(
            "select F.ID, F.DESCRICAO, F.TIPO_DADO, F.TIPO_LOOKUP, F.TIPO_ENUMERADO, F.FILTRO_MANUAL,\r"
            "F.FILTRO_MANUAL_PARAMETRO, F.FILTRO_MANUAL_PARAMETRO_2, F.FILTRO_MANUAL_ATIVA, F.OBRIGATORIO,\r"
            "F.POSICAO, F.VALOR_INICIAL, F.VALOR_INICIAL_2, C.D_ENUMERADO_VALOR\r"
            "from SYS_RELATORIO_FILTROS F\r"
            "left join SYS_CAMPOS_ADICIONAIS C on C.UUID = F.UUID_CAMPO_ADICIONAL\r"
            "where F.FK_SYS_RELATORIO = :ID order by F.POSICAO"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pSysRelatorio.ID);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            auto *f = new TFiltro(pConfig);
            // Reads from whatever row q stands on, so it is only good within the current pass.
            const auto s = [&](const char *c) { return q.FieldByName(QLatin1String(c)).AsString(); };
            f->ID = q.FieldByName(QStringLiteral("ID")).AsInteger();
            f->Descricao = s("DESCRICAO");
            f->TipoDado = TRelDinamicoTipoDado(Obrigatorio(q, "TIPO_DADO"));
            f->TipoLookup = TRelDinamicoTipoLkp(Obrigatorio(q, "TIPO_LOOKUP"));
            const QString lAdicional = s("D_ENUMERADO_VALOR");
            // The additional field's list wins when it has text; otherwise the filter's own
            // TIPO_ENUMERADO is used. TipoDado is passed along, so it has to be set before this.
            f->TipoEnumerado = TOtr_RelatorioDinamicoUtils::ComTodos(
                lAdicional.isEmpty() ? s("TIPO_ENUMERADO") : lAdicional, f->TipoDado);
            // Only an upper-case "S" counts as yes; a null, an "s" or anything else is no.
            f->FiltroManual = s("FILTRO_MANUAL") == QLatin1String("S");
            f->ParametroNome = s("FILTRO_MANUAL_PARAMETRO");
            f->ParametroNome2 = s("FILTRO_MANUAL_PARAMETRO_2");
            f->ParametroAtivacao = s("FILTRO_MANUAL_ATIVA");
            f->Obrigatorio = s("OBRIGATORIO") == QLatin1String("S");
            f->Posicao = q.FieldByName(QStringLiteral("POSICAO")).AsInteger();
            f->ValorInicial = s("VALOR_INICIAL");
            f->ValorInicial2 = s("VALOR_INICIAL_2");
            // Appended only once all fields are read, so a row that fails halfway never enters the
            // list. Filters from earlier rows remain there, as the rollback touches only the
            // database.
            pConfig->FFiltros.append(f);
        }
        q.Close();
    });
}
