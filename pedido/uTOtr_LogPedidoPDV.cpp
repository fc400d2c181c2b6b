/*
 * Records in LOG_PEDIDO_PDV the items of a sales order, or one item of it, with who, where and
 * why. The caller fills the public values and calls Execute, which reads the items in one
 * transaction, writes each log row in another and then clears the values for the next event.
 */
#include "pedido/uTOtr_LogPedidoPDV.h"

#include <vector>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "config/files/T_TerminalCfgIni.h"
#include "uT_TipoComumException.h"
#include "enums/TLogSistemaTipo.h"

namespace {

// Holds the values of a row after the reading query and its transaction are closed.
struct TLinhaItem {
    Variant NroPedido, Produto, Empresa, Quantidade, ValorUnitario;
};

// The optional references use 0 for none; the row must hold a null there and not an ID that
// matches no record.
Variant PositivoOuNulo(qint32 v)
{
    return v < 1 ? Variant::Null() : Variant(v);
}

}  // namespace

TOtr_LogPedidoPDV::TOtr_LogPedidoPDV(TBaseOwner Aowner, TAbsDataBase *pBase) : TBase(Aowner, pBase)
{
    LimpaVariavel();
}

// Usuario and FTipo are not touched, so they carry over from one Execute to the next.
void TOtr_LogPedidoPDV::LimpaVariavel()
{
    Terminal = 0;
    Pedido = 0;
    PedidoItem = 0;
    Justificativa.clear();
    ObservacaoId = 0;
    PermissaoUsuario = 0;
    SistemaTipo = LogSis_Generico;
}

// There is no dataset behind this class, so the result is null for every name and must not be
// dereferenced.
TField *TOtr_LogPedidoPDV::Campo(const QString &)
{
    return nullptr;
}

// Zero means not read yet. A failed read is swallowed and leaves 0, so the log is still written
// and the next call tries again.
qint32 TOtr_LogPedidoPDV::GetFK_Terminal()
{
    if (Terminal == 0) {
        try {
            Terminal = T_TerminalCfgIni::GetIniCodigo();
        } catch (...) {
            Terminal = 0;
        }
    }
    return Terminal;
}

void TOtr_LogPedidoPDV::Execute()
{
    // Clears the values on every way out from here, exceptions included, so nothing leaks into the
    // next event. After a failure the caller has to fill them again before retrying.
    struct TLimpar {
        TOtr_LogPedidoPDV *o;
        ~TLimpar() { o->LimpaVariavel(); }
    };
    // The clearing guard does not exist yet at this point, hence the explicit call.
    if (Pedido == 0 && PedidoItem == 0) {
        LimpaVariavel();
        throw TExceptionValidacao(
            QStringLiteral("Não foi definido um pedido ou pedido item para ser analisado posteriormente"));
    }
    TLimpar lLimpar{this};
    QString lCondicao;
    std::vector<Variant> lValores;
    if (Pedido != 0) {
        lCondicao = QStringLiteral("Ped.ID = ?");
        lValores.emplace_back(Pedido);
    }
    // With both IDs set the condition is Ped.ID = ? and PedIt.ID = ?, and the values must be
    // pushed in that same order because they are bound by position.
    if (PedidoItem != 0) {
        lCondicao += QString(lCondicao.isEmpty() ? "" : " and ") + QStringLiteral("PedIt.ID = ?");
        lValores.emplace_back(PedidoItem);
    }
    const qint32 lTerminal = GetFK_Terminal();
    qint32 lUsuario = Usuario;
    // A user given by the caller wins over the one logged in.
    if (lUsuario == 0 && DadosGerais && DadosGerais->UsuarioAtual())
        lUsuario = DadosGerais->UsuarioAtual()->ID;

    // The items are read apart from the writes, as they stood before the event.
    std::vector<TLinhaItem> lItens;
    bool lVenda = false;
    {
        TAbsTransaction lLeitura(Transaction()->AbsDataBase(), QStringLiteral("TOtr_LogPedidoPDV"));
        lLeitura.StartTransaction();
        try {
            TAbsQuery q(&lLeitura);
            q.SQL().SetText(QStringLiteral("Select  Ped.NRO_PEDIDO,\r        (Pr.ID)Pr_ID,\r        Ped.FK_EMPRESA,\r"
                                           "        PedIt.QUANTIDADE,\r        PedIt.VALOR_UNITARIO,\r"
                                           "        (Tp.TIPO)TIPO_PEDIDO\rfrom PRODUTO PR\r"
                                           "    inner join PEDIDO_ITEM PedIt on (PedIt.FK_PRODUTO = Pr.ID)\r"
                                           "    inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
                                           "    inner Join TIPO_PEDIDO Tp on (Tp.ID = Ped.FK_TIPO_PEDIDO)\rWhere ") +
                            lCondicao);
            for (int i = 0; i < int(lValores.size()); ++i)
                q.Params(i).SetValue(lValores[i]);
            q.Open();
            // The rows share one order, so the type on the first row decides for all. A type other
            // than 0, or no row, leaves the list empty and Execute ends without writing or raising
            // an error.
            lVenda = !q.Eof() && q.FieldByName(QStringLiteral("TIPO_PEDIDO")).AsInteger() == 0;
            for (; lVenda && !q.Eof(); q.Next()) {
                const auto F = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsVariant(); };
                lItens.push_back({F("NRO_PEDIDO"), F("PR_ID"), F("FK_EMPRESA"), F("QUANTIDADE"), F("VALOR_UNITARIO")});
            }
            q.Close();
            lLeitura.Commit();
        } catch (...) {
            lLeitura.Rollback();
            throw;
        }
    }
    for (const TLinhaItem &l : lItens) {
        // One transaction per row: if the third insert fails, the first two stay saved and the
        // exception ends the loop.
        Transaction()->StartTransaction();
        try {
            // A missing price or quantity gives a null total and not a misleading 0; 2 units at
            // 4.50 give 9.00.
            const Variant lTotal = l.ValorUnitario.IsNull() || l.Quantidade.IsNull()
                                       ? Variant::Null()
                                       : Variant(l.ValorUnitario.AsDouble() * l.Quantidade.AsDouble());
            // The ID and the time come from the database, so the thirteen values skip those two
            // columns and must otherwise follow the column order.
            Transaction()->AbsDataBase()->ExecuteSQL(
                Transaction(),
                QStringLiteral("insert into LOG_PEDIDO_PDV\r  (ID, FK_USUARIO, FK_TERMINAL, FK_PRODUTO, NRO_PEDIDO, "
                               "VALOR_UNITARIO, QUANTIDADE, VALOR_TOTAL, TIPO, DATA_HORA, FK_EMPRESA, "
                               "FK_USUARIO_PERMISSAO, FK_OBSERVACAO, JUSTIFICATIVA, SISTEMA_TIPO)\rvalues\r"
                               "  (gen_id(GEN_LOG_PEDIDO_PDV, 1), ?, ?, ?, ?, ?, ?, ?, ?, current_timestamp, ?, ?, ?, ?, "
                               "?)"),
                {Variant(lUsuario), Variant(lTerminal), l.Produto, l.NroPedido, l.ValorUnitario, l.Quantidade, lTotal,
                 Variant(int(FTipo)), l.Empresa, PositivoOuNulo(PermissaoUsuario), PositivoOuNulo(ObservacaoId),
                 Variant(Justificativa), Variant(int(SistemaTipo))});
            Transaction()->Commit();
        } catch (...) {
            Transaction()->Rollback();
            throw;
        }
    }
}
