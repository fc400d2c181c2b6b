/*
 * Prepares a temporary database for the report tests and offers helpers that fill it. SetUp
 * connects the default database to it, loads the configuration, creates the objects the test
 * layouts use and collects the program's notices in Avisos; TearDown undoes this before the base
 * class drops its own part. The helpers' rows are linked by ID: the pItem of Catalogo is the pId
 * of a Layout, and the pRelatorio of Filtro is the pId of a Catalogo.
 */
#pragma once
#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "SysUtils.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "TPortaMensagem.h"

// A database from the schema that is also the default one of the test thread,
// with a small table of sales the test layouts read, and the store's and the
// catalogue's rows written as the report tools would write them.
class BaseRelatorio : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this test the
        // rest would run with no database behind it.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        // The configuration tree the screens read (multi-company, menu codes, defaults).
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader()->Load(GSysCfg());
        Executar(QStringLiteral("create table VENDA_TESTE (ID integer not null primary key, CLIENTE varchar(60), "
                                "LOJA integer, VALOR numeric(15,2), DATA date)"));
        // What the test layouts' pre-statement blocks call: the run's codes, for its transaction.
        Executar(QStringLiteral("create global temporary table CODIGOS_TESTE (COD varchar(30), CODBARRAS varchar(30)) "
                                "on commit delete rows"));
        // The table keeps its rows until the transaction commits, and other transactions do not
        // see them. A layout must therefore call this procedure and read the codes in the same
        // transaction.
        Executar(QStringLiteral("create procedure GUARDAR_CODIGOS_TESTE (C varchar(30), B varchar(30)) as begin "
                                "insert into CODIGOS_TESTE values (:C, :B); end"));
        // The callback holds this fixture's pointer, which is why TearDown replaces it before the
        // fixture is destroyed.
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
    }
    void TearDown() override
    {
        TPortaMensagem::SetAvisar({});
        TSysCfgGlobals::FINALIZAR();
        // The default connection is on the temporary database, so it is closed before the base
        // class tears that down.
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    // pData as dd/mm/yyyy.
    void Venda(int pId, const QString &pCliente, int pLoja, double pValor, const char *pData)
    {
        // The values are positional and follow the column order of the create table: ID, CLIENTE,
        // LOJA, VALOR, DATA.
        FBase->ExecuteSQL(nullptr, QStringLiteral("insert into VENDA_TESTE values (?, ?, ?, ?, ?)"),
                          {Variant(pId), Variant(pCliente), Variant(pLoja), Variant(pValor),
                           Variant::FromDate(StrToDate(QString::fromLatin1(pData)))});
    }
    void Layout(int pId, const QString &pDescricao, const QByteArray &pLayout)
    {
        // The row is written in a transaction of its own and committed at once, because a run
        // reads layouts on another connection, which sees committed rows alone.
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, LAYOUT, "
                                       "MODELO) values (:ID, 1, :DESCRICAO, :LAYOUT, 17)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pId);
        q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(pDescricao);
        // Bound as a blob, so the layout's bytes reach the column without passing through a text
        // conversion.
        q.ParamByName(QStringLiteral("LAYOUT")).SetAsBlob(pLayout);
        q.ExecSQL();
        t.Commit();
    }
    // An active entry of this program's system (ordinal 4) unless told otherwise.
    void Catalogo(int pId, const QString &pNavegacao, const QString &pModulo, int pItem, int pStatus = 0,
                  const Variant &pCliente = Variant::Null(), const Variant &pSistema = Variant(4),
                  const QString &pDescricao = QStringLiteral("VENDAS POR PERÍODO"))
    {
        // pDescricao fills both DESCRICAO and PERMICAO_DESCRICAO. The type, group and subgroup of
        // the permission are fixed in the statement, so nine values serve twelve columns.
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_RELATORIO (ID, FK_CLIENTE, FK_RELATORIO_ITEM, DESCRICAO, "
                                         "NAVEGACAO_MENU, PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, "
                                         "PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, STATUS) "
                                         "values (?, ?, ?, ?, ?, ?, ?, 1, 4, 4, ?, ?)"),
                          {Variant(pId), pCliente, Variant(pItem), Variant(pDescricao), Variant(pNavegacao),
                           Variant(pModulo), Variant(pDescricao), pSistema, Variant(pStatus)});
    }
    // One row of filters as an aggregate: a test lists the fields in this order and may stop after
    // Posicao, since the last three have defaults.
    struct TFiltroLinha {
        int Id;
        const char *Descricao;
        int TipoDado;
        int TipoLookup;
        const char *Enumerado;
        const char *Manual;
        const char *Parametro, *Parametro2, *Ativa;
        const char *Obrigatorio;
        int Posicao;
        const char *Inicial = "";
        const char *Inicial2 = "";
        const char *CampoAdicional = nullptr;
    };
    void Filtro(int pRelatorio, const TFiltroLinha &f)
    {
        // A null pointer becomes SQL NULL, while "" stays an empty string. By default Inicial and
        // Inicial2 are thus written empty and CampoAdicional is written as NULL.
        const auto t = [](const char *s) { return s ? Variant(QString::fromUtf8(s)) : Variant::Null(); };
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, "
                                         "TIPO_LOOKUP, TIPO_ENUMERADO, FILTRO_MANUAL, FILTRO_MANUAL_PARAMETRO, "
                                         "FILTRO_MANUAL_PARAMETRO_2, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO, "
                                         "VALOR_INICIAL, VALOR_INICIAL_2, UUID_CAMPO_ADICIONAL) "
                                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {Variant(f.Id), Variant(pRelatorio), t(f.Descricao), Variant(f.TipoDado), Variant(f.TipoLookup),
                           t(f.Enumerado), t(f.Manual), t(f.Parametro), t(f.Parametro2), t(f.Ativa), t(f.Obrigatorio),
                           Variant(f.Posicao), t(f.Inicial), t(f.Inicial2), t(f.CampoAdicional)});
    }
    // Notices in the order they were raised, for a test to compare with what it expects.
    QStringList Avisos;
};
