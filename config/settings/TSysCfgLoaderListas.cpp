// Order types, sale-value rules and users: their tables and load procedures.
#include "config/TSysCfgLoader.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgTabelas.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

using namespace SysCfgColunas;

namespace {

// Through the readers: a column the database lacks was replaced by null and takes its default.
using Tp = TSysCfgTipoPedido;
// The ID column has no entry because LerTipoPedidos uses it to pick the node. Each entry ties a
// column name to the member it fills, so a new setting needs an entry here as well as its field.
constexpr TColunaCfg<Tp> kTipoPedido[] = {
    Codigo<&Tp::Tipo>("TIPO"),
    Texto<&Tp::Descricao>("DESCRICAO"),
    Flag<&Tp::FiscalNotaFiscalEmitir>("NOTA_FISCAL_IMPRIME", true),
    Texto<&Tp::EntradaSaida>("ESTOQUE_ENTRADA_SAIDA"),
    Codigo<&Tp::StatusTpPedido>("STATUS_TP_PEDIDO"),
    Decimal<&Tp::PISAliquota>("PIS_ALIQUOTA"),
    Texto<&Tp::PISCST>("PIS_CST"),
    Decimal<&Tp::COFINSAliquota>("COFINS_ALIQUOTA"),
    Texto<&Tp::COFINSCST>("COFINS_CST"),
    Texto<&Tp::IPICST>("IPI_CST"),
    Codigo<&Tp::CbsIbsCalcula>("PEDIDO_CALCULA_IBS_CBS"),
};

using Vv = TSysCfgValorVenda;
// ID is left out here too: LerValorVenda reads it first and fills the node it gets for that ID.
constexpr TColunaCfg<Vv> kValorVenda[] = {
    Inteiro<&Vv::TabelaOrigemID>("FK_TABELA_PRECO_ORIGEM"),
    Inteiro<&Vv::TabelaDestinoID>("FK_TABELA_PRECO_DESTINO"),
    Decimal<&Vv::Percentual>("PERCENTUAL"),
};

}  // namespace

// The extern declarations in TSysCfgTabelas.h give these const objects external linkage. The
// arrays they are built from stay private to this file, so other code reaches the columns through
// SysCfgTabelas.
const TTabelaCfg<TSysCfgTipoPedido> SysCfgTabelas::TipoPedido = kTipoPedido;
const TTabelaCfg<TSysCfgValorVenda> SysCfgTabelas::ValorVenda = kValorVenda;

// Reads from the query's current row to its end. It neither opens nor rewinds FSQLTipoPedidos, so
// the query must already stand on its first row; an empty result leaves the tree untouched.
void TSysCfgLoader::LerTipoPedidos(TSysCfg *pSysCfg)
{
    TAbsSQL &lSQL = *FSQLTipoPedidos;
    for (; !lSQL.Eof(); lSQL.Next()) {
        TSysCfgTipoPedido *lTipo = pSysCfg->TipoPedido(lSQL.FieldByName(QStringLiteral("ID")).AsInteger());
        LerColunas(TLinhaCfg(lSQL), *lTipo, SysCfgTabelas::TipoPedido);
    }
}

// Works like LerTipoPedidos and has the same precondition: FSQLValorVenda is open and on its first
// row, and is left at its end.
void TSysCfgLoader::LerValorVenda(TSysCfg *pSysCfg)
{
    TAbsSQL &lSQL = *FSQLValorVenda;
    for (; !lSQL.Eof(); lSQL.Next()) {
        TSysCfgValorVenda *lValor = pSysCfg->ValorVendaAtualiza(lSQL.FieldByName(QStringLiteral("ID")).AsInteger());
        LerColunas(TLinhaCfg(lSQL), *lValor, SysCfgTabelas::ValorVenda);
    }
}

// The user is tested in the join's ON clause, not in a WHERE, so modules without a row for the
// user still come back and get the coalesced values. The callback then reads the user's type and
// turns the rows into PermissaoLista.
void TSysCfgLoader::LoadUsuario(TSysCfgAncestralLista *pModulos, qint32 pUsuarioId)
{
    // The cast is unchecked: the caller must pass a list that really is a TSysCfgUsuarios.
    auto &lUsuario = static_cast<TSysCfgUsuarios &>(*pModulos);
    // Modules without a row for the user read 1: not allowed. Ordered by key so
    // that, of two names differing only in case, the older module wins.
    Consultar(QStringLiteral("select b.ID FK_MODULO,\r"
                             "  coalesce(a.PERMISSAO, 1) PERMISSAO,\r"
                             "  coalesce(a.PERMISSAO_NOVO, 1) PERMISSAO_NOVO,\r"
                             "  coalesce(a.PERMISSAO_EDITAR, 1) PERMISSAO_EDITAR,\r"
                             "  coalesce(a.PERMISSAO_EXCLUIR, 1) PERMISSAO_EXCLUIR,\r"
                             "  upper(b.MODULO) MODULO\r"
                             "from SYS_MODULO b\r"
                             "left join SYS_USUARIO_MODULO a on b.ID = a.FK_MODULO and a.FK_USUARIO = :FK_USUARIO\r"
                             "order by b.ID"),
              {{QStringLiteral("FK_USUARIO"), pUsuarioId}}, [&](TAbsQuery &pSQL) {
                  // A user that does not exist, or without a type, fails the load here.
                  const Variant lTipo = Transaction()->AbsDataBase()->GetLookup(
                      pUsuarioId, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("TIPO"),
                      QString(), Transaction(), false);
                  lUsuario.UsuarioTipo = static_cast<TUsuarioTipo>(lTipo.AsInteger());
                  // Cleared before the administrator test, so a reload drops the rights of the
                  // previous load even when the user has become an administrator. It also keeps
                  // old keys from blocking new rows in the contains check below.
                  lUsuario.PermissaoLista.clear();
                  // An administrator ends with the type set and an empty list, so an empty
                  // PermissaoLista has to be read together with UsuarioTipo.
                  if (lUsuario.UsuarioTipo == UsTp_Administrador)
                      return;
                  // Reads the row the query stands on, so it must be called before Next. A null
                  // becomes SysPerc_Nao; other numbers are cast without a range check.
                  const auto lCodigo = [&](const char *pColuna) {
                      const TAbsField &lCampo = pSQL.FieldByName(QLatin1String(pColuna));
                      return static_cast<TSysPermicao>(lCampo.IsNull() ? int(SysPerc_Nao) : lCampo.AsInteger());
                  };
                  for (; !pSQL.Eof(); pSQL.Next()) {
                      const QString lModulo = pSQL.FieldByName(QStringLiteral("MODULO")).AsString().toUpper();
                      // With IDs 4 "Vendas" and 9 "VENDAS", both keys become "VENDAS": row 4 is
                      // stored and row 9 skipped here, since insert would replace the first
                      // rights. The loop's Next still runs after continue.
                      if (lUsuario.PermissaoLista.contains(lModulo))
                          continue;
                      TRecPermissoes lPermissoes;
                      lPermissoes.Acesso = lCodigo("PERMISSAO");
                      lPermissoes.Novo = lCodigo("PERMISSAO_NOVO");
                      lPermissoes.Editar = lCodigo("PERMISSAO_EDITAR");
                      lPermissoes.Excluir = lCodigo("PERMISSAO_EXCLUIR");
                      lUsuario.PermissaoLista.insert(lModulo, lPermissoes);
                  }
              });
}
