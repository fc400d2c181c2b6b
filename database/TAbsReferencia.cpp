/*
 * Brings the reference tables embedded in the program into a database and keeps them current
 * without overwriting rows changed there. SYS_REFERENCIA holds a marker row per table with the
 * SHA-1 of the last file applied and a signature for each key shipped. Atualizar compares those
 * versions with the embedded files and sends each differing table through AtualizarTabela to
 * Comparar, which works in one transaction per table. Comparar reduces database rows and file rows
 * to the same canonical texts, then decides row by row whether to insert, update or leave alone.
 * Restaurar also brings back deleted rows, and PrepararBaseNova fills a new database and then runs
 * the initial commands.
 */
#include "TAbsReferencia.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>

#include <map>

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "Exception.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

using TTipo = TAbsReferencia::TTipo;
using TTabela = TAbsReferencia::TTabela;
using TColuna = TAbsReferencia::TColuna;

// The shipped rows of a table: every field a text, empty for none.
struct TArquivo {
    QStringList Cabecalho;
    std::vector<QStringList> Linhas;
};

// The first non-empty line is the header and the rest are rows of tab-separated fields. The header
// must name the table's columns in the same order, because Comparar finds values by position
// alone. Lines end in LF only: a CR would stay in the last field and make the header check fail.
// An empty file fails that check too.
TArquivo LerArquivo(const TTabela &pTabela, const QByteArray &pDados)
{
    TArquivo r;
    const QList<QByteArray> lLinhas = pDados.split('\n');
    bool lPrimeira = true;
    for (const QByteArray &lLinha : lLinhas) {
        // Also drops the empty piece that split leaves after the final newline.
        if (lLinha.isEmpty())
            continue;
        const QStringList lCampos = QString::fromUtf8(lLinha).split(QLatin1Char('\t'));
        if (lPrimeira) {
            r.Cabecalho = lCampos;
            lPrimeira = false;
            continue;
        }
        // A missing or extra tab would shift values into neighbouring columns, so the entire file
        // is refused.
        if (lCampos.size() != r.Cabecalho.size())
            throw TExceptionErroInterno(QStringLiteral("Tabela de referência %1: linha com %2 campos, esperados %3.")
                                            .arg(S(pTabela.Arquivo)).arg(lCampos.size()).arg(r.Cabecalho.size()));
        r.Linhas.push_back(lCampos);
    }
    QStringList lEsperado;
    for (const TColuna &c : pTabela.Colunas)
        lEsperado << S(c.Nome);
    if (r.Cabecalho != lEsperado)
        throw TExceptionErroInterno(QStringLiteral("Tabela de referência %1: colunas %2, esperadas %3.")
                                        .arg(S(pTabela.Arquivo), r.Cabecalho.join(QLatin1Char(',')),
                                             lEsperado.join(QLatin1Char(','))));
    return r;
}

// Milliseconds are dropped, since the shipped texts carry whole seconds only and a stored fraction
// would make equal moments differ.
QString TextoDataHora(TDateTime pValor, bool pComHora)
{
    int a, m, d, h, mi, s, ms;
    DecodeDateTime(pValor, a, m, d, h, mi, s, ms);
    const QString lData = QString::asprintf("%04d-%02d-%02d", a, m, d);
    return pComHora ? lData + QString::asprintf("T%02d:%02d:%02d", h, mi, s) : lData;
}

// "yyyy-mm-dd", with "Thh:mm:ss" after it for a moment of the day.
QDateTime LerDataHora(const QString &pTexto)
{
    // In "2024-01-05T13:45:10" the date is the first 10 characters and the time the 8 from
    // position 11, past the "T". A text of 10 characters or fewer is read as midnight.
    const QDate lData = QDate::fromString(pTexto.left(10), Qt::ISODate);
    const QTime lHora = pTexto.size() > 10 ? QTime::fromString(pTexto.mid(11, 8), Qt::ISODate) : QTime(0, 0);
    return QDateTime(lData, lHora);
}

// The one text a value has, whether read from the database or from the shipped
// file, so that both compare alike.
QString Canonico(const TAbsField &f, TTipo pTipo)
{
    // Null and empty text share one form, so a null column equals an empty field of the file.
    if (f.IsNull())
        return QString();
    switch (pTipo) {
    case TTipo::Inteiro:
    case TTipo::Referencia:
        return QString::number(f.AsLargeInt());
    case TTipo::Decimal:
        // Fixed at four decimals so that a double from the database and a text from the file meet:
        // "60" and 60.0 both give "60.0000".
        return QString::number(f.AsFloat(), 'f', 4);
    case TTipo::Data:
        return TextoDataHora(f.AsDateTime(), false);
    case TTipo::DataHora:
        return TextoDataHora(f.AsDateTime(), true);
    case TTipo::Texto:
        break;
    }
    return f.AsString();
}

// File side of the same conversion. Numbers are parsed and printed again, so "007" becomes "7" as
// a stored 7 would. A date that cannot be parsed ends as an empty text, which Atribuir binds as
// null.
QString Canonico(const QString &pTexto, TTipo pTipo)
{
    if (pTexto.isEmpty())
        return QString();
    switch (pTipo) {
    case TTipo::Inteiro:
        return QString::number(pTexto.toLongLong());
    case TTipo::Decimal:
        return QString::number(pTexto.toDouble(), 'f', 4);
    case TTipo::Data:
    case TTipo::DataHora: {
        const QDateTime d = LerDataHora(pTexto);
        return pTipo == TTipo::Data ? d.toString(QStringLiteral("yyyy-MM-dd"))
                                    : d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    // A reference stays as the code written in the file; only the binding in Comparar turns it
    // into an ID.
    case TTipo::Texto:
    case TTipo::Referencia:
        break;
    }
    // Taken as it stands, while AsString trims stored text on the right, so shipped texts must not
    // end in blanks if they are to match their rows.
    return pTexto;
}

// Binds a canonical text with the parameter type its column needs. Empty is tested first because
// parsing it as a number would bind 0 instead of null.
void Atribuir(TAbsParam &p, const QString &pCanonico, TTipo pTipo)
{
    if (pCanonico.isEmpty()) {
        p.SetValue(Variant::Null());
        return;
    }
    switch (pTipo) {
    case TTipo::Inteiro:
    case TTipo::Referencia:
        p.SetAsLargeInt(pCanonico.toLongLong());
        return;
    case TTipo::Decimal:
        p.SetAsFloat(pCanonico.toDouble());
        return;
    case TTipo::Data:
    case TTipo::DataHora: {
        const QDateTime d = LerDataHora(pCanonico);
        p.SetAsDateTime(EncodeDateTime(d.date().year(), d.date().month(), d.date().day(), d.time().hour(),
                                       d.time().minute(), d.time().second(), 0));
        return;
    }
    case TTipo::Texto:
        break;
    }
    p.SetAsString(pCanonico);
}

// Joins the values with a separator so that "ab","c" and "a","bc" differ, and keeps 16 hex digits
// (64 bits) of the SHA-1. The signatures are stored, so changing this function or Canonico makes
// rows awaiting an update look edited by hand, and they would be preserved. With no values the
// result is the same for every row, so in a table made of key columns alone an existing row
// matches its shipment.
QString Assinatura(const QStringList &pValores)
{
    const QByteArray lTexto = pValores.join(QChar(0x1f)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(lTexto, QCryptographicHash::Sha1).toHex().left(16));
}

// A shipped or stored row: its key and the texts of its other columns.
struct TLinha {
    QString Chave;
    QStringList Valores;
};

// Codes of a referred table: code to ID for what is written, ID to code for what is read.
struct TMapaCodigos {
    QHash<QString, qint64> Id;
    QHash<qint64, QString> Codigo;
};

// Reads both directions at once. When a code is repeated, each ID still finds its code, but the
// code leads to the lowest ID, because rows come in ID order and the first one is kept.
TMapaCodigos LerCodigos(TAbsTransaction &t, const char *pTabela, const char *pColuna)
{
    TMapaCodigos r;
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select ID, %1 from %2 order by ID").arg(S(pColuna), S(pTabela)));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const qint64 lId = q.Field(0).AsLargeInt();
        const QString lCodigo = q.Field(1).AsString();
        r.Codigo.insert(lId, lCodigo);
        if (!r.Id.contains(lCodigo))
            r.Id.insert(lCodigo, lId);
    }
    q.Close();
    return r;
}

// True when the failure means another workstation holds the table. Comparar then reports the table
// as busy instead of raising an error.
bool Ocupada(const TExceptionBancoDados &E)
{
    return E.Tipo() == TTipoErroBanco::ConflitoAtualizacao || E.Tipo() == TTipoErroBanco::ConflitoBloqueio ||
           E.Codigos().contains(335544665);  // unique key: another workstation inserted the marker first
}

// One "key, tab, signature" per line. The split is at the last tab because a signature is hex and
// cannot hold one, whatever the key contains. Lines without a tab or with an empty key are
// ignored.
QHash<QString, QString> LerAssinaturas(const QString &pTexto)
{
    QHash<QString, QString> r;
    for (const QStringView lLinha : QStringView(pTexto).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype lTab = lLinha.lastIndexOf(QLatin1Char('\t'));
        if (lTab > 0)
            r.insert(lLinha.left(lTab).toString(), lLinha.mid(lTab + 1).toString());
    }
    return r;
}

// Keys are sorted because QHash has no stable order; the same signatures thus give the same text.
QString EscreverAssinaturas(const QHash<QString, QString> &pAssinaturas)
{
    QStringList lChaves = pAssinaturas.keys();
    lChaves.sort();
    QString r;
    for (const QString &c : lChaves)
        r += c + QLatin1Char('\t') + pAssinaturas.value(c) + QLatin1Char('\n');
    return r;
}

// Hashes the embedded files once, on first use, and keeps the result for the life of the program.
// A file missing from the resources raises here, before Atualizar reaches the handler it has for
// each table.
const QHash<QString, QString> &VersoesEmbarcadas()
{
    static const QHash<QString, QString> l = [] {
        QHash<QString, QString> r;
        for (const TTabela &t : TAbsReferencia::Tabelas())
            r.insert(S(t.Tabela), TAbsReferencia::Versao(TAbsReferencia::Dados(t)));
        return r;
    }();
    return l;
}

}  // namespace

// Each entry gives the file, table, ID generator, columns (true marks a key column) and initial
// values. Order matters twice: columns must follow the file's header, and a referred table must
// come before the one that refers to it, as CLASSIFICACAO_FISCAL and CEST do before
// CLASSIFICACAO_FISCAL_CEST, so its new codes are already committed. Without a generator the ID
// comes from the file. Initial values are written on insert only and never compared, so a STATUS
// changed later is kept.
const std::vector<TAbsReferencia::TTabela> &TAbsReferencia::Tabelas()
{
    using T = TTipo;
    static const std::vector<TTabela> l = {
        {"municipios.tsv", "UF_MUNICIPIO_IBGE", "GEN_UF_MUNICIPIO_IBGE",
         {{"CODIGO_MUNICIPIO", T::Inteiro, true}, {"MUNICIPIO"}, {"UF"}, {"SIGLA_UF"}}, {}},
        {"paises.tsv", "PAISES", "GEN_PAISES", {{"CODIGO", T::Inteiro, true}, {"DESCRICAO"}}, {}},
        // A bank's ID is its clearing (COMPE) number: the program tells banks apart by it.
        {"bancos.tsv", "BANCO", nullptr, {{"ID", T::Inteiro, true}, {"DESCRICAO"}}, {}},
        {"cfop.tsv", "CFOP", "GEN_CFOP", {{"CFOP", T::Texto, true}, {"NATUREZA_OPERACAO"}, {"OBSERVACAO"}}, {}},
        {"situacao_trib.tsv", "SITUACAO_TRIB", "GEN_SITUACAO_TRIB", {{"CODIGO", T::Texto, true}, {"DESCRICAO"}}, {}},
        {"ncm.tsv", "CLASSIFICACAO_FISCAL", "GEN_CLASSIFICACAO_FISCAL",
         {{"CLASSIFICACAO", T::Texto, true}, {"DESCRICAO"}}, {{"STATUS", 0}}},
        {"cest.tsv", "CEST", "GEN_CEST", {{"CODIGO", T::Texto, true}, {"DESCRICAO"}}, {{"STATUS", 0}}},
        {"ncm_cest.tsv", "CLASSIFICACAO_FISCAL_CEST", "GEN_CLASSIFICACAO_FISCAL_CEST",
         {{"FK_CLASSIFICACAO", T::Referencia, true, "CLASSIFICACAO_FISCAL", "CLASSIFICACAO"},
          {"FK_CEST", T::Referencia, true, "CEST", "CODIGO"}},
         {{"STATUS", 0}}},
        {"nbs.tsv", "LISTA_SERVICO_NACIONAL", "GEN_LISTA_SERVICO_NACIONAL",
         {{"CODIGO", T::Texto, true}, {"DESCRICAO"}}, {{"STATUS", 0}}},
        {"cclasstrib.tsv", "RTC_CLASSTRIB", "GEN_RTC_CLASSTRIB",
         {{"CST", T::Texto, true},
          {"CST_DESCRICAO"},
          {"CST_DESCRICAO_SIMPLES"},
          {"CCLASSTRIB", T::Texto, true},
          {"CCLASSTRIB_DESCRICAO"},
          {"CCLASSTRIB_BASEJURIDICA"},
          {"IBS_RED_N_ALIQUOTA", T::Decimal},
          {"CBS_RED_N_ALIQUOTA", T::Decimal},
          {"LC214"},
          {"TIPO_ALIQUOTA", T::Inteiro},
          {"DATA_INI", T::Data},
          {"DATA_FIM", T::Data},
          {"UPDATE_AT", T::DataHora}},
         {}},
    };
    return l;
}

QByteArray TAbsReferencia::Dados(const TTabela &pTabela)
{
    QFile f(QStringLiteral(":/referencia/") + S(pTabela.Arquivo));
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Tabela de referência %1 ausente do programa.").arg(S(pTabela.Arquivo)));
    return f.readAll();
}

// Taken over the raw bytes, so even a reordered line counts as a new version.
QString TAbsReferencia::Versao(const QByteArray &pDados)
{
    return QString::fromLatin1(QCryptographicHash::hash(pDados, QCryptographicHash::Sha1).toHex());
}

// Only the exact value "0" turns the load off; an unset variable leaves it on. Atualizar does not
// consult this itself.
bool TAbsReferencia::Habilitada()
{
    return qEnvironmentVariable("ZELNAR_CARGA_INICIAL") != QLatin1String("0");
}

// With pForcar, tables whose version already matches are compared as well. A table that fails adds
// its message to Erros and the loop goes on, since each table commits alone. A failure to read
// SYS_REFERENCIA is not caught and reaches the caller.
TAbsReferencia::TResultado TAbsReferencia::Atualizar(TAbsDataBase *pBase, bool pForcar)
{
    QHash<QString, QString> lNaBase;
    {
        // A short read-only transaction, ended before the tables are written in their own.
        TAbsTransactionReadOnly t(pBase, QStringLiteral("TAbsReferencia"));
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select TABELA, VERSAO from SYS_REFERENCIA"));
        q.Open();
        for (; !q.Eof(); q.Next())
            lNaBase.insert(q.Field(0).AsString(), q.Field(1).AsString());
        q.Close();
        t.Commit();
    }
    TResultado lTotal;
    for (const TTabela &lTabela : Tabelas()) {
        // A table without a marker row yields an empty version, which never equals a SHA-1, so it
        // is processed.
        if (!pForcar && lNaBase.value(S(lTabela.Tabela)) == VersoesEmbarcadas().value(S(lTabela.Tabela)))
            continue;
        TResultado r;
        try {
            r = AtualizarTabela(pBase, lTabela, Dados(lTabela), pForcar);
        } catch (const Exception &E) {
            r.Erros << S(lTabela.Tabela) + QStringLiteral(": ") + E.Message();
        } catch (const std::exception &E) {
            r.Erros << S(lTabela.Tabela) + QStringLiteral(": ") + QString::fromUtf8(E.what());
        }
        lTotal.Erros += r.Erros;
        lTotal.Inseridas += r.Inseridas;
        lTotal.Atualizadas += r.Atualizadas;
        lTotal.Preservadas += r.Preservadas;
        lTotal.TabelasFeitas += r.TabelasFeitas;
        lTotal.TabelasOcupadas += r.TabelasOcupadas;
    }
    return lTotal;
}

TAbsReferencia::TResultado TAbsReferencia::AtualizarTabela(TAbsDataBase *pBase, const TTabela &pTabela,
                                                           const QByteArray &pDados, bool pForcar)
{
    return Comparar(pBase, pTabela, pDados, pForcar, false);
}

// Compares even when the version is current and inserts rows deleted since they were shipped. Rows
// edited in the database are still preserved. The name must match exactly, and an unknown one
// raises.
TAbsReferencia::TResultado TAbsReferencia::Restaurar(TAbsDataBase *pBase, const QString &pTabela)
{
    for (const TTabela &lTabela : Tabelas())
        if (S(lTabela.Tabela) == pTabela)
            return Comparar(pBase, lTabela, Dados(lTabela), true, true);
    throw Exception(QStringLiteral("Tabela de referência desconhecida: %1").arg(pTabela));
}

// Decides each row from three signatures: the file's, the table's and the one recorded at the last
// shipment. Suppose A was recorded and the file now brings B. A row still at A is updated, a row
// already at B is only recorded as B, and a row at C was edited locally and stays. The file is
// parsed before the transaction starts, so a malformed one never touches the database.
TAbsReferencia::TResultado TAbsReferencia::Comparar(TAbsDataBase *pBase, const TTabela &pTabela,
                                                    const QByteArray &pDados, bool pForcar, bool pApagadasTambem)
{
    const TArquivo lArquivo = LerArquivo(pTabela, pDados);
    const QString lVersao = Versao(pDados);
    const QString lNome = S(pTabela.Tabela);
    TResultado r;
    TAbsTransaction t(pBase, QStringLiteral("TAbsReferencia"));
    t.StartTransaction();
    try {
        // The marker row first: it holds the table for this workstation until the commit,
        // and a second workstation updating at the same time leaves the table to this one.
        {
            TAbsSQL s(&t);
            // Leaves VERSAO and ASSINATURAS untouched, so the select that follows still reads the
            // state of the last shipment; both are null when the row is new.
            s.SQL().SetText(QStringLiteral("update or insert into SYS_REFERENCIA (TABELA, ATUALIZADO_EM) "
                                           "values (:TABELA, current_timestamp) matching (TABELA)"));
            s.ParamByName(QStringLiteral("TABELA")).SetAsString(lNome);
            s.ExecSQL();
        }
        QHash<QString, QString> lAssinaturas;
        {
            TAbsQuery q(&t);
            q.SQL().SetText(QStringLiteral("select VERSAO, ASSINATURAS from SYS_REFERENCIA where TABELA = :TABELA"));
            q.ParamByName(QStringLiteral("TABELA")).SetAsString(lNome);
            q.Open();
            const bool lFeita = !q.Eof() && q.Field(0).AsString() == lVersao;
            lAssinaturas = LerAssinaturas(q.Eof() ? QString() : q.Field(1).AsString());
            q.Close();
            // Read again under the marker, because the version Atualizar saw may be out of date by
            // now. The rollback also undoes the new ATUALIZADO_EM.
            if (lFeita && !pForcar) {
                // Another workstation brought it while this one waited to start.
                t.Rollback();
                return r;
            }
        }

        // Which columns are the key, and the codes of the tables the references name.
        std::vector<int> lChaves, lValores;
        // Indexed by the column's position in pTabela.Colunas.
        std::map<int, TMapaCodigos> lCodigos;
        for (int i = 0; i < int(pTabela.Colunas.size()); ++i) {
            const TColuna &c = pTabela.Colunas[size_t(i)];
            (c.Chave ? lChaves : lValores).push_back(i);
            if (c.Tipo == TTipo::Referencia)
                lCodigos[i] = LerCodigos(t, c.TabelaRef, c.CodigoRef);
        }
        // Splits a row's canonical texts into key and values. Key parts are joined in column
        // order, so CST 000 with CCLASSTRIB 000001 gives "000|000001". Database and file rows must
        // both pass through here for their keys to meet.
        const auto lLinha = [&](const QStringList &pCampos) {
            TLinha l;
            QStringList lChave;
            for (int i : lChaves)
                lChave << pCampos[i];
            l.Chave = lChave.join(QLatin1Char('|'));
            for (int i : lValores)
                l.Valores << pCampos[i];
            return l;
        };

        // What the table holds now, by key; the first row of a key stands for it.
        struct TAtual {
            qint64 Id;
            QString Assinatura;
        };
        QHash<QString, TAtual> lAtuais;
        {
            QStringList lSelecao{QStringLiteral("ID")};
            for (const TColuna &c : pTabela.Colunas)
                lSelecao << S(c.Nome);
            TAbsQuery q(&t);
            // ID comes first, so column i of the table is field i + 1. Ordering by it makes the
            // lowest ID the row that stands for a repeated key.
            q.SQL().SetText(QStringLiteral("select %1 from %2 order by 1").arg(lSelecao.join(QStringLiteral(", ")), lNome));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                QStringList lCampos;
                for (int i = 0; i < int(pTabela.Colunas.size()); ++i) {
                    const TColuna &c = pTabela.Colunas[size_t(i)];
                    const TAbsField &f = q.Field(i + 1);
                    // References are compared by code, since the IDs come from each database's
                    // generator while the file knows only codes. An ID absent from the referred
                    // table gives an empty text.
                    lCampos << (c.Tipo == TTipo::Referencia ? (f.IsNull() ? QString() : lCodigos[i].Codigo.value(f.AsLargeInt()))
                                                            : Canonico(f, c.Tipo));
                }
                const TLinha l = lLinha(lCampos);
                if (!lAtuais.contains(l.Chave))
                    lAtuais.insert(l.Chave, {q.Field(0).AsLargeInt(), Assinatura(l.Valores)});
            }
            q.Close();
        }

        QStringList lColunas, lMarcas;
        // The generator is called inside the SQL and takes no placeholder, so parameter 0 is the
        // first column of the file. PAISES gives "insert into PAISES (ID, CODIGO, DESCRICAO)
        // values (next value for GEN_PAISES, ?, ?)".
        if (pTabela.Gerador) {
            lColunas << QStringLiteral("ID");
            lMarcas << QStringLiteral("next value for %1").arg(S(pTabela.Gerador));
        }
        for (const TColuna &c : pTabela.Colunas) {
            lColunas << S(c.Nome);
            lMarcas << QStringLiteral("?");
        }
        for (const TValorInicial &v : pTabela.Iniciais) {
            lColunas << S(v.Coluna);
            lMarcas << QStringLiteral("?");
        }
        TAbsSQL lInserir(&t);
        // Each "?" is a parameter of its own, numbered in text order. The row loop relies on that
        // to fill both statements by counting, and reuses their texts for every row.
        lInserir.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
        lInserir.SQL().SetText(QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(lNome, lColunas.join(QStringLiteral(", ")), lMarcas.join(QStringLiteral(", "))));
        QStringList lSet;
        for (int i : lValores)
            lSet << S(pTabela.Colunas[size_t(i)].Nome) + QStringLiteral(" = ?");
        TAbsSQL lAlterar(&t);
        lAlterar.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
        // A table made only of key columns has nothing to set and gets no update text. Its
        // existing rows always match the shipped signature, so the update branch is not reached.
        if (!lSet.isEmpty())
            lAlterar.SQL().SetText(QStringLiteral("update %1 set %2 where ID = ?").arg(lNome, lSet.join(QStringLiteral(", "))));

        // A reference binds the ID of its code; false when the code is not in its table.
        const auto lAtribuir = [&](TAbsParam &p, int i, const QString &pCanonico) {
            const TColuna &c = pTabela.Colunas[size_t(i)];
            if (c.Tipo != TTipo::Referencia || pCanonico.isEmpty()) {
                Atribuir(p, pCanonico, c.Tipo);
                return true;
            }
            const auto lId = lCodigos[i].Id.constFind(pCanonico);
            // The parameter keeps whatever the previous row bound, so a caller that gets false
            // must not execute the statement.
            if (lId == lCodigos[i].Id.constEnd())
                return false;
            p.SetAsLargeInt(*lId);
            return true;
        };
        QSet<QString> lVistas;
        for (const QStringList &lBruta : lArquivo.Linhas) {
            QStringList lCampos;
            for (int i = 0; i < int(pTabela.Colunas.size()); ++i)
                lCampos << Canonico(lBruta[i], pTabela.Colunas[size_t(i)].Tipo);
            const TLinha l = lLinha(lCampos);
            // When the file repeats a key, its first row wins, as it does for the table.
            if (lVistas.contains(l.Chave))
                continue;
            lVistas.insert(l.Chave);
            const QString lNova = Assinatura(l.Valores);
            const auto lAtual = lAtuais.constFind(l.Chave);
            const auto lEscrita = lAssinaturas.constFind(l.Chave);
            if (lAtual != lAtuais.constEnd()) {
                if (lAtual->Assinatura == lNova) {
                    // As shipped: the shipment's row from now on, whoever wrote it.
                    lAssinaturas.insert(l.Chave, lNova);
                } else if (lEscrita != lAssinaturas.constEnd() && *lEscrita == lAtual->Assinatura) {
                    int n = 0;
                    bool lResolvida = true;
                    // The call stands on the left of && so that it runs for each column even after
                    // one has failed; the row is dropped after the loop.
                    for (int i : lValores)
                        lResolvida = lAtribuir(lAlterar.Params(n++), i, lCampos[i]) && lResolvida;
                    if (!lResolvida) {
                        // The recorded signature is left as it was, so a later comparison can
                        // still recognise the row as unedited and try again.
                        ++r.Preservadas;
                        continue;
                    }
                    // After the loop n is the number of value columns, which is the position of
                    // the ID in the where clause.
                    lAlterar.Params(n).SetAsLargeInt(lAtual->Id);
                    lAlterar.ExecSQL();
                    lAssinaturas.insert(l.Chave, lNova);
                    ++r.Atualizadas;
                } else {
                    // The row differs from the file and either was never recorded or has changed
                    // since, so it is taken as the operator's own.
                    ++r.Preservadas;
                }
                continue;
            }
            // The key is not in the table. Only Restaurar passes pApagadasTambem, which lets a
            // recorded key be inserted again.
            if (lEscrita != lAssinaturas.constEnd() && !pApagadasTambem) {
                // Shipped before and deleted since: the operator's choice stands.
                ++r.Preservadas;
                continue;
            }
            int n = 0;
            bool lResolvida = true;
            for (int i = 0; i < int(pTabela.Colunas.size()); ++i)
                lResolvida = lAtribuir(lInserir.Params(n++), i, lCampos[i]) && lResolvida;
            // A link to a code the operator removed is not made again.
            if (!lResolvida) {
                ++r.Preservadas;
                continue;
            }
            // n continues after the columns, in the order the initial values were added to the
            // insert text.
            for (const TValorInicial &v : pTabela.Iniciais)
                lInserir.Params(n++).SetAsInteger(v.Valor);
            lInserir.ExecSQL();
            lAssinaturas.insert(l.Chave, lNova);
            ++r.Inseridas;
        }

        // Saved in the same transaction as the rows, so the version advances only if they do. Keys
        // that left the file keep their signatures, and their rows are not deleted.
        TAbsSQL s(&t);
        s.SQL().SetText(QStringLiteral("update SYS_REFERENCIA set VERSAO = :VERSAO, ASSINATURAS = :ASSINATURAS, "
                                       "ATUALIZADO_EM = current_timestamp where TABELA = :TABELA"));
        s.ParamByName(QStringLiteral("VERSAO")).SetAsString(lVersao);
        s.ParamByName(QStringLiteral("ASSINATURAS")).SetAsString(EscreverAssinaturas(lAssinaturas));
        s.ParamByName(QStringLiteral("TABELA")).SetAsString(lNome);
        s.ExecSQL();
        t.Commit();
        r.TabelasFeitas = 1;
    } catch (const TExceptionBancoDados &E) {
        t.Rollback();
        if (!Ocupada(E))
            throw;
        // The rows counted so far were rolled back, so the counts start again from zero. VERSAO
        // was not advanced either, and a later Atualizar will find the table still differing.
        r = TResultado();
        r.TabelasOcupadas = 1;
    } catch (...) {
        t.Rollback();
        throw;
    }
    return r;
}

QStringList TAbsReferencia::ComandosIniciais()
{
    QFile f(QStringLiteral(":/referencia/iniciais.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Linhas iniciais ausentes do programa."));
    return TAbsSchema::DividirComandos(QString::fromUtf8(f.readAll()));
}

// Forces a comparison of all tables and turns any collected error into an exception, since here a
// partial load is not acceptable. The initial commands run only after that, each committed in its
// own transaction; the first to fail is rolled back and rethrown, and the remaining ones do not
// run.
void TAbsReferencia::PrepararBaseNova(TAbsDataBase *pBase)
{
    // A new database is whole or not at all.
    const TResultado r = Atualizar(pBase, true);
    if (!r.Erros.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível preparar a base nova:\r") +
                                    r.Erros.join(QLatin1Char('\r')));
    for (const QString &lComando : ComandosIniciais()) {
        TAbsTransaction t(pBase, QStringLiteral("TAbsReferencia"));
        t.StartTransaction();
        try {
            TAbsSQL s(&t);
            s.SQL().SetText(lComando);
            s.ExecSQL();
            t.Commit();
        } catch (...) {
            t.Rollback();
            throw;
        }
    }
}
