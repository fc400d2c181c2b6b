/*
 * Fetches the current year's holidays for each company on a background thread and stores them in
 * FERIADO. After a delay, run calls Importar, then RemoverDuplicados, then PrecedenciaNacional,
 * and ends; only an exception that reaches run leads to another attempt. Each write has its own
 * short transaction, separate from the one used for reading, so a failed write does not undo the
 * others. Interruption is checked between the waits of run, not inside the three steps, so a step
 * under way is completed.
 */
#include "principal/uTTrd_ImportarFeriados.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <atomic>

#include "DateUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TComponent.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_ErrorReporter.h"

namespace {
// Milliseconds, shared by all instances. Atomic because SetEsperaMs may write it while a worker
// reads it; the wait reads it again at each step, so a change also affects a wait in progress.
std::atomic<int> gEspera{5000};

struct TEmpresa {
    qint32 ID;
    QString UF;
    QString Cidade;
};

// The position plus one is stored as TIPO, from 1 for NACIONAIS to 5 for MULTIPLOS. Reordering
// would change the meaning of stored rows, and PrecedenciaNacional depends on national being 1.
const char *const kCategorias[] = {"NACIONAIS", "FACULTATIVOS", "ESTADUAIS", "MUNICIPAIS", "MULTIPLOS"};

// Runs one statement in a transaction of its own and passes a failure on after the rollback, so
// the caller decides whether it matters.
void Executar(TAbsDataBase *pDB, const QString &pSQL, const std::vector<Variant> &pValores)
{
    TAbsTransaction t(pDB);
    t.StartTransaction();
    try {
        pDB->ExecuteSQL(&t, pSQL, pValores);
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}
} // namespace

TTrd_ImportarFeriados::TTrd_ImportarFeriados(const TConexao &pConexao) : FConexao(pConexao) {}

TTrd_ImportarFeriados::~TTrd_ImportarFeriados()
{
    // A QThread must not be destroyed while it runs, and run uses the members, so the request is
    // followed by a wait that can last as long as the step under way.
    requestInterruption();
    wait();
}

void TTrd_ImportarFeriados::SetEsperaMs(int pMs)
{
    gEspera = pMs;
}

QString TTrd_ImportarFeriados::NormalizarCidade(const QString &pCidade)
{
    QString s = pCidade;
    // Unwanted characters are first marked in place and removed afterwards. Accented letters are
    // dropped, not replaced by their base letter: "São Paulo" becomes "S|o Paulo" and then
    // "So_Paulo".
    for (QChar &c : s) {
        const ushort u = c.unicode();
        const bool lMantem = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ';
        if (!lMantem)
            c = QLatin1Char('|');
    }
    s = s.trimmed();
    s.remove(QLatin1Char('|'));
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    return s;
}

void TTrd_ImportarFeriados::Importar(TAbsDataBase *pDB, TOtr_ApiUtilZelnar *pApi, int pAno)
{
    TAbsTransaction lConsulta(pDB);
    lConsulta.StartTransaction();
    try {
        QList<TEmpresa> lEmpresas;
        {
            TAbsQuery q(&lConsulta);
            // Companies without a state or city, or with state "EX", are left out, since the
            // holiday request is made with both values.
            q.SQL().SetText(QStringLiteral(
                "select c.ID, c.RAZAO_SOCIAL, e.UF, e.CIDADE from CADASTRO c "
                "join CADASTRO_ENDERECO e on e.FK_CADASTRO = c.ID and e.TIPO_ENDERECO = 0 "
                "where c.CHK_EMPRESA = 'S' and coalesce(trim(e.UF), '') not in ('', 'EX') "
                "and coalesce(trim(e.CIDADE), '') <> '' order by c.ID"));
            q.Open();
            for (; !q.Eof(); q.Next())
                lEmpresas << TEmpresa{q.FieldByName(QStringLiteral("ID")).AsInteger(),
                                      q.FieldByName(QStringLiteral("UF")).AsString().trimmed(),
                                      q.FieldByName(QStringLiteral("CIDADE")).AsString().trimmed()};
        }
        for (const TEmpresa &e : lEmpresas) {
            // Stays 0 for a company without a row, which differs from the current year, so its
            // holidays are requested.
            int lUltimo = 0;
            {
                TAbsQuery q(&lConsulta);
                q.SQL().SetText(QStringLiteral(
                    "select FERIADO_ULTIMO_ANO_IMPORTADO from PARAMETROS_IMPRESSO where FK_EMPRESA = :EMPRESA"));
                q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(e.ID);
                q.Open();
                if (!q.Eof())
                    lUltimo = q.Field(0).AsInteger();
            }
            if (lUltimo == pAno)
                continue;
            QJsonDocument lResposta;
            // After a failed or empty answer the year is not recorded, so the next run asks for
            // this company again.
            if (!pApi->ConsultaFeriados(TApUtlUsr_Calendario, pAno, e.UF, NormalizarCidade(e.Cidade), lResposta)
                || lResposta.object().isEmpty())
                continue;
            const QJsonObject o = lResposta.object();
            for (int lTipo = 1; lTipo <= 5; ++lTipo) {
                // A category absent from the answer gives an empty array and adds nothing.
                const QJsonArray a = o.value(QLatin1String(kCategorias[lTipo - 1])).toArray();
                for (const QJsonValue &v : a) {
                    const QJsonObject f = v.toObject();
                    try {
                        // National holidays are stored without a company. Two companies importing
                        // the same one therefore produce two rows equal in date and in null
                        // company, which RemoverDuplicados reduces to one. The description is cut
                        // after the conversion to upper case, which can lengthen a text.
                        Executar(pDB,
                                 QStringLiteral("insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, "
                                                "DATA_HORA_IMPORTADO) values (gen_id(GEN_FERIADO, 1), :DESCRICAO, :DIA, "
                                                ":MES, :ANO, :TIPO, :EMPRESA, :AGORA)"),
                                 {Variant(f.value(QStringLiteral("DESCRICAO")).toString().toUpper().left(100)),
                                  Variant(f.value(QStringLiteral("DIA")).toInt()),
                                  Variant(f.value(QStringLiteral("MES")).toInt()), Variant(pAno), Variant(lTipo),
                                  lTipo == 1 ? Variant::Null() : Variant(e.ID),
                                  Variant::FromDate(Now())});
                    } catch (...) {
                        // That holiday is missing; the others go in.
                    }
                }
            }
            try {
                TAbsTransaction t(pDB);
                t.StartTransaction();
                TAbsQuery u(&t);
                u.SQL().SetText(QStringLiteral("update PARAMETROS_IMPRESSO set FERIADO_ULTIMO_ANO_IMPORTADO = :ANO, "
                                               "ACESSO_TRAVADO = -1 where FK_EMPRESA = :EMPRESA"));
                // Recorded after the inserts, even if some of them failed; from then on the check
                // at the top of the loop skips this company for the year.
                u.ParamByName(QStringLiteral("ANO")).SetAsInteger(pAno);
                u.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(e.ID);
                u.ExecSQL();
                // A company without its print row would be asked again at every login.
                if (u.RowsAffected() == 0)
                    pDB->ExecuteSQL(&t,
                                    QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, "
                                                   "FERIADO_ULTIMO_ANO_IMPORTADO, ACESSO_TRAVADO) values "
                                                   "(gen_id(GEN_PARAMETROS_IMPRESSO, 1), :EMPRESA, :ANO, -1)"),
                                    {Variant(e.ID), Variant(pAno)});
                t.Commit();
            } catch (...) {
            }
        }
        lConsulta.Commit();
    } catch (...) {
        // The error stops here, so run goes on to the two clean-up steps instead of its retry.
        try {
            lConsulta.Rollback();
        } catch (...) {
        }
    }
}

void TTrd_ImportarFeriados::RemoverDuplicados(TAbsDataBase *pDB)
{
    try {
        // Keeps the newest row per date and company, the higher ID deciding ties: with IDs 5, 6
        // and 7 imported at 8:00, 9:00 and 9:00, only 7 stays. Null companies form one group, and
        // TIPO is not part of the key, so holidays of different types on one day also collapse
        // into one.
        Executar(pDB,
                 QStringLiteral("delete from FERIADO where ID in (select ID from (select ID, row_number() over "
                                "(partition by MES, DIA, ANO, FK_EMPRESA order by DATA_HORA_IMPORTADO desc, ID desc) RN "
                                "from FERIADO) where RN > 1)"),
                 {});
    } catch (...) {
    }
}

void TTrd_ImportarFeriados::PrecedenciaNacional(TAbsDataBase *pDB)
{
    TAbsTransaction lConsulta(pDB);
    try {
        lConsulta.StartTransaction();
        struct TNacional {
            qint32 ID, Dia, Mes, Ano;
        };
        QList<TNacional> lNacionais;
        {
            TAbsQuery q(&lConsulta);
            q.SQL().SetText(QStringLiteral(
                "select ID, DIA, MES, ANO from FERIADO where TIPO = 1 order by DATA_HORA_IMPORTADO desc"));
            q.Open();
            for (; !q.Eof(); q.Next())
                lNacionais << TNacional{q.Field(0).AsInteger(), q.Field(1).AsInteger(), q.Field(2).AsInteger(),
                                        q.Field(3).AsInteger()};
        }
        for (const TNacional &n : lNacionais) {
            TAbsQuery q(&lConsulta);
            q.SQL().SetText(QStringLiteral("select count(*) from FERIADO where TIPO <> 1 and DIA = :DIA and MES = :MES "
                                           "and ANO = :ANO"));
            q.ParamByName(QStringLiteral("DIA")).SetAsInteger(n.Dia);
            q.ParamByName(QStringLiteral("MES")).SetAsInteger(n.Mes);
            q.ParamByName(QStringLiteral("ANO")).SetAsInteger(n.Ano);
            q.Open();
            // With no row of another type on that date, there is nothing to give way.
            if (q.Field(0).AsInteger() <= 0)
                continue;
            try {
                // Leaves just this national row on the date, whatever the type or company of the
                // others.
                Executar(pDB,
                         QStringLiteral("delete from FERIADO where DIA = :DIA and MES = :MES and ANO = :ANO and ID <> :ID"),
                         {Variant(n.Dia), Variant(n.Mes), Variant(n.Ano), Variant(n.ID)});
            } catch (...) {
            }
        }
        lConsulta.Commit();
    } catch (...) {
        try {
            lConsulta.Rollback();
        } catch (...) {
        }
    }
}

void TTrd_ImportarFeriados::run()
{
    while (!isInterruptionRequested()) {
        try {
            TAbsDataBase lDB;
            TOtr_ApiUtilZelnar lApi;
            if (!lDB.Conectar(FConexao))
                throw Exception(QStringLiteral("Não foi possível conectar à base de dados."));
            // Sleeps in steps of 50 ms, 100 of them for the initial 5000, so that a request to
            // stop is noticed quickly.
            for (int t = 0; t < gEspera && !isInterruptionRequested(); t += 50)
                msleep(50);
            if (!isInterruptionRequested()) {
                Importar(&lDB, &lApi, QDate::currentDate().year());
                // Comes before PrecedenciaNacional, which then normally finds a single national
                // row without a company per date.
                RemoverDuplicados(&lDB);
                PrecedenciaNacional(&lDB);
            }
            lDB.Desconectar(true);
            return;
        } catch (const std::exception &E) {
            TErrorReport::Enviar(E, NomeDaClasse(typeid(*this)), false);
            // Waits five minutes in steps of 100 ms before trying again with a new connection and
            // a new API object.
            for (int t = 0; t < 300000 && !isInterruptionRequested(); t += 100)
                msleep(100);
        }
    }
}
