/*
 * Builds the SQL texts, in Firebird's dialect, that the printout variants write into their
 * queries. Small helpers in the unnamed namespace produce address expressions, per-order
 * subselects, shared column lists and joins; the public functions glue these into select texts, to
 * which the caller appends the order filter and the sort. The pieces meet only through fixed
 * aliases such as Ped, PedIt, Pro, CCli and Emp, so a column works only if the text also holds the
 * join that declares its alias. Nothing here runs a query: a wrong alias or comma shows up only
 * when the database prepares the text.
 */
#include "impressaopedido/uTCns_PedidoVendaImpSQLTextos.h"

#include <QStringList>

// Columns said to be in double precision are multiplied by 1e0, a double literal.
// A division by an item's quantity divides by nullif(Q, 0): a line of quantity 0
// reads null there instead of failing the whole printout.

namespace PedidoVendaImpSQL {

namespace {

// Gives one optional piece of an address with its separator. In SQL a null operand makes a whole
// || chain null, so a null or empty field yields '' instead; BAIRRO 'Centro' with ' - ' yields ' -
// Centro'. The separator lands between single quotes, so it must hold no apostrophe.
QString Parte(const QString &pA, const char *pCampo, const char *pSep)
{
    return QStringLiteral("case when %1.%2 is not null and %1.%2 <> '' then '%3' || %1.%2 else '' end")
        .arg(pA, QLatin1String(pCampo), QLatin1String(pSep));
}

// Same idea for the house number, where 0 also counts as missing: 120 with ', ' gives ', 120',
// while 0 or null gives an empty string.
QString Numero(const QString &pA, const char *pSep)
{
    return QStringLiteral("case when %1.NUMERO is not null and %1.NUMERO <> 0 then '%2' || %1.NUMERO else '' end")
        .arg(pA, QLatin1String(pSep));
}

// A postal code of '0' is treated as missing, besides null and the empty string.
QString Cep(const QString &pA, const char *pSep)
{
    return QStringLiteral(
               "case when %1.CEP is not null and %1.CEP <> '' and %1.CEP <> '0' then '%2' || %1.CEP else '' end")
        .arg(pA, QLatin1String(pSep));
}

// Long form on one line, for example 'Rua A, 10 - Sala 3 - Centro - CEP: 123 -  X/SP'. Each part
// brings its own separator, so a missing part takes its dash with it. TIPO is the exception: it
// has no separator and is only protected from null.
QString Longo(const QString &pA, bool pComplemento)
{
    QStringList l{QStringLiteral("coalesce(%1.TIPO, '')").arg(pA), Parte(pA, "LOGRADOURO", " "), Numero(pA, ", ")};
    if (pComplemento)
        l << Parte(pA, "COMPLEMENTO", " - ");
    l << Parte(pA, "BAIRRO", " - ") << Cep(pA, " - CEP: ") << Parte(pA, "CIDADE", " -  ") << Parte(pA, "UF", "/");
    return l.join(QStringLiteral(" || "));
}

// The address row of a registration by kind: the first of that kind, so an order stays one row.
QString Endereco(const QString &pA, const QString &pCadastro, int pTipo)
{
    // The subselect picks the lowest ID of that kind: with rows 8 and 12 of kind 2, row 8 is
    // joined. Joining directly on the kind would return the order twice. With no such row the left
    // join keeps the order and the address columns read null. The join that declares pCadastro
    // must come earlier in the text.
    return QStringLiteral("left join CADASTRO_ENDERECO %1 on %1.ID = (select first 1 e.ID from CADASTRO_ENDERECO e "
                          "where e.FK_CADASTRO = %2 and e.TIPO_ENDERECO = %3 order by e.ID)")
        .arg(pA, pCadastro)
        .arg(pTipo);
}

// The columns of an address row under a suffix ("Ent", "EntPed").
QString ColunasEndereco(const QString &pA, const QString &pSufixo)
{
    // The suffix keeps the aliases of two address rows apart in one select: 'Ent' gives Lkp_UFEnt
    // and 'EntPed' gives Lkp_UFEntPed. The caller must join pA itself.
    return QStringLiteral("%1.UF Lkp_UF%2, %1.CIDADE Lkp_Cidade%2, %1.LOGRADOURO Lkp_Logradouro%2, %1.NUMERO Lkp_Nro%2, "
                          "%1.TIPO Lkp_Tipo%2, %1.CEP Lkp_CEP%2, %1.FAX Lkp_Fax%2, %1.FONE Lkp_Fone%2, "
                          "%1.COMPLEMENTO Lkp_Complemento%2, %1.BAIRRO Lkp_Bairro%2")
        .arg(pA, pSufixo);
}

QString Somatorio(const QString &pExpressao, bool pComProduto)
{
    return QStringLiteral("(select sum(%1) from PEDIDO_ITEM I %2 where I.FK_PEDIDO = Ped.ID)")
        .arg(pExpressao, pComProduto ? QStringLiteral("inner join PRODUTO P on P.ID = I.FK_PRODUTO")
                                     : QStringLiteral("left join PRODUTO P on P.ID = I.FK_PRODUTO"));
}

// Number of boxes: each quantity is divided by the product's ITENS_CAIXA, or by 1 when that is
// null or 0. An item of 24 in boxes of 12 and one of 5 with no box size give 2 + 5 = 7. The left
// join matters here, as an item without a product must also fall back to 1.
QString TotalCx1()
{
    return Somatorio(QStringLiteral("I.QUANTIDADE / case when coalesce(P.ITENS_CAIXA, 0) = 0 then 1 else P.ITENS_CAIXA end"),
                     false);
}

// The max brings several invoices of one order down to a single value, as a subselect in a column
// list must return at most one row. Without an invoice it reads null.
QString NroNota()
{
    return QStringLiteral("(select max(NF.NRO_NOTA) from NOTA_FISCAL NF where NF.FK_PEDIDO = Ped.ID)");
}

// The choice rests on the key, not on the text: an item that points to ITEM_DESCRICAO shows that
// description even if it is null. It needs the ItDesc and Pro aliases of kItensJuncoes.
QString LkpProduto()
{
    return QStringLiteral("case when PedIt.FK_ITEM_DESCRICAO is not null then ItDesc.DESCRICAO else Pro.DESCRICAO end");
}

// The joins every items query starts with.
const char *const kItensJuncoes =
    "left join PRODUTO_CODIGO_BARRA CodBr on CodBr.ID = PedIt.FK_CODIGO_BARRA\r"
    "left join PRODUTO Pro on Pro.ID = PedIt.FK_PRODUTO\r"
    "left join PRODUTO_UNIDADE Un on Un.ID = Pro.FK_PRODUTO_UNIDADE\r"
    "left join ITEM_DESCRICAO ItDesc on ItDesc.ID = PedIt.FK_ITEM_DESCRICAO";

// The joins of the orders queries of the variants (customer, company, carrier, sellers, user).
QString JuncoesPedidoVariante()
{
    // Order matters: CCli, Emp and Transp each come before the address join that reads their ID.
    // All are left joins, so an order without a carrier or external seller still returns its row.
    // The text neither starts nor ends with a CR; callers add one before whatever they append,
    // such as Representacao.
    return QStringLiteral("left join TIPO_PEDIDO TP on TP.ID = Ped.FK_TIPO_PEDIDO\r"
                          "left join FATURA_PRAZO FP on FP.ID = Ped.FK_FATURA_PRAZO\r"
                          "left join CADASTRO CCli on CCli.ID = Ped.FK_CADASTRO\r") +
           Endereco(QStringLiteral("CliEnd"), QStringLiteral("CCli.ID"), 0) +
           QStringLiteral("\rleft join CADASTRO Emp on Emp.ID = Ped.FK_EMPRESA\r") +
           Endereco(QStringLiteral("EmpEnd"), QStringLiteral("Emp.ID"), 0) +
           QStringLiteral("\rleft join CADASTRO Vend on Vend.ID = Ped.FK_VENDEDOR\r"
                          "left join CADASTRO VendExt on VendExt.ID = Ped.FK_VENDEDOR_EXTERNO\r"
                          "left join CADASTRO Transp on Transp.ID = Ped.FK_TRANSPORTADORA\r") +
           Endereco(QStringLiteral("TranspEnd"), QStringLiteral("Transp.ID"), 0) +
           QStringLiteral("\rleft join SYS_USUARIO Usu on Usu.ID = Ped.FK_USUARIO_PED");
}

// Only the first PEDIDO_REPRESENTACAO row by ID is joined, so an order with several represented
// suppliers stays on one row. Callers that also want the supplier's address join it after this
// text, since it reads Forn.ID.
QString Representacao()
{
    return QStringLiteral("left join PEDIDO_REPRESENTACAO PedRep on PedRep.ID = (select first 1 r.ID from "
                          "PEDIDO_REPRESENTACAO r where r.FK_PEDIDO = Ped.ID order by r.ID)\r"
                          "left join CADASTRO Forn on Forn.ID = PedRep.FK_FORNECEDOR");
}

// The customer, company, carrier and seller columns the variants share.
QString ColunasComunsVariante()
{
    // Relies on the aliases of JuncoesPedidoVariante. The list ends without a comma, so a caller
    // adds its own before going on. ColunasPedidoMod004 cuts one column out of this text by its
    // exact wording, so the spelling of the TIPO_DESC column, with its comma and spaces, must stay
    // the same in both places.
    return QStringLiteral(
        "Vend.RAZAO_SOCIAL LKP_VENDEDOR, VendExt.RAZAO_SOCIAL LKP_VENDEDOR_EXTERNO, Emp.RAZAO_SOCIAL Lkp_Empresa, "
        "Emp.FANTASIA Lkp_EmpresaFantasia, Emp.CNPJ_CPF Lkp_EmpresaCNPJ_CPF, Emp.INSCRICAO_RG Lkp_EmpresaIE, "
        "CCli.RAZAO_SOCIAL Lkp_Cliente, CCli.CNPJ_CPF Lkp_ClienteCNPJ_CPF, CCli.INSCRICAO_RG Lkp_ClienteIE, "
        "CCli.E_MAIL Lkp_ClienteEmail, %1 Lkp_ClienteEndereco, CliEnd.CIDADE Lkp_ClienteCidade, "
        "CliEnd.BAIRRO Lkp_ClienteBairro, CliEnd.UF Lkp_ClienteUF, CliEnd.CEP Lkp_ClienteCEP, "
        "CliEnd.FONE Lkp_ClienteFONE, CliEnd.FAX Lkp_ClienteFAX, CliEnd.CELULAR Lkp_ClienteCEL, "
        "CliEnd.CONTATO Lkp_ClienteContato, FP.DESCRICAO Lkp_FaturaPrazo, %2 NRO_NOTA, %3 Lkp_EmpresaEndereco, "
        "EmpEnd.CIDADE Lkp_EmpresaCidade, EmpEnd.UF Lkp_EmpresaUF, EmpEnd.CEP Lkp_EmpresaCEP, "
        "EmpEnd.FONE Lkp_EmpresaFone, EmpEnd.FAX Lkp_EmpresaFax, EmpEnd.OBSERVACAO Lkp_EmpresaObs, "
        "Usu.NOME LKP_USUARIO, TP.DESCRICAO TIPO_DESC, TP.TIPO TIPO_PED")
        .arg(EnderecoCurto(QStringLiteral("CliEnd")), NroNota(), EnderecoCurto(QStringLiteral("EmpEnd")));
}

// The quantity uses a left join and the weights an inner one, because an item without a product
// has no weight to add. Two items of 2 x 1.5 and 3 x 2 give a TOTAL_PESO of 9.
QString Pesos()
{
    return Somatorio(QStringLiteral("I.QUANTIDADE"), false) + QStringLiteral(" TOTAL_QUANTIDADE, ") +
           Somatorio(QStringLiteral("I.QUANTIDADE * P.PESO_BRUTO"), true) + QStringLiteral(" TOTAL_PESO, ") +
           Somatorio(QStringLiteral("I.QUANTIDADE * P.PESO_LIQUIDO"), true) + QStringLiteral(" TOTAL_PESOLIQUIDO");
}

}  // namespace

// Street, number and complement only, as in 'Rua A, 10, Sala 3'. The first coalesce guards the
// chain, since a null TIPO would make the whole address null.
QString EnderecoCurto(const QString &pA)
{
    return QStringLiteral("coalesce(%1.TIPO, '') || ").arg(pA) + Parte(pA, "LOGRADOURO", " ") + QStringLiteral(" || ") +
           Numero(pA, ", ") + QStringLiteral(" || ") + Parte(pA, "COMPLEMENTO", ", ");
}

QString EnderecoCurtoBairro(const QString &pA)
{
    return EnderecoCurto(pA) + QStringLiteral(" || ") + Parte(pA, "BAIRRO", ", ");
}

QString EnderecoLongo(const QString &pA)
{
    return Longo(pA, true);
}

QString EnderecoLongoSemComplemento(const QString &pA)
{
    return Longo(pA, false);
}

// Declares CadEnt, the alias behind the 'Ent' address columns. The subselect takes the highest ID
// among all address rows of the customer, and that same row must also be of kind 2; if it is of
// another kind, CadEnt reads null. This gives at most one row per order. It is a clause, not part
// of the base text, so callers must pass it first, after the base has declared CCli and before the
// where.
QString EntregaCadEnt()
{
    return QStringLiteral("Left join CADASTRO_ENDERECO CadEnt on (CCli.ID =  CadEnt.FK_CADASTRO and "
                          "CadEnt.TIPO_ENDERECO =2 and CadEnt.id = (select max(e.id) from CADASTRO_ENDERECO e where "
                          "fk_cadastro = ccli.id ) )");
}

// The select list reads CadEnt, which this text does not join: a caller has to append
// EntregaCadEnt, as GerarSQL of Mod001 does, or the database rejects the unknown alias. The joins
// either match on an ID or go through a subselect that picks one row, so that an order stays on
// one row even with several addresses or represented suppliers.
QString PedidosMod001()
{
    // Sum of the orders linked to this one as origin. The coalesce to 0 is needed because the
    // value is also subtracted below: for a total of 500 with linked orders of 120 and 30,
    // devolucao_troca is 150 and Total_PedidoTroca 350; with none linked they are 0 and 500, where
    // null would have wiped the total.
    const QString lDevolucao = QStringLiteral(
        "coalesce((select sum(PO.TOTAL_PEDIDO) from PEDIDO_LOTE L inner join PEDIDO PO on PO.ID = L.FK_PEDIDO_ORIGEM "
        "where L.FK_PEDIDO_DESTINO = Ped.ID), 0)");
    // Each entry holds one or more whole columns without a trailing comma; the join further down
    // puts the commas between entries.
    QStringList c;
    // A volume count of 0 reads 1 and null stays null. TOTAL_PEDIDO_SEM_ST and its neighbours
    // carry no coalesce, so a null part makes them null. The percentage is guarded against a
    // product total of 0 or null: a discount of 20 on 400 gives 5. In soma_valor_final_total the
    // line's IPI is first spread over the quantity: 2 units at 10 with IPI 4, discount 0 and no
    // surcharge give 2 x (10 + 2) = 24. NOTA_DATA_EMISSAO sorts invoices by number, highest first,
    // so the date goes with NRO_NOTA.
    c << QStringLiteral(
             "select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, Ped.DATA_SAIDA_ENTRADA, "
             "Ped.DATA_HORA_ABERTURA, Ped.DATA_HORA_FECHAMENTO, Ped.TOTAL_PEDIDO, Ped.TOTAL_PRODUTO, Ped.TOTAL_ACRESCIMO, "
             "Ped.TOTAL_DESCONTO, Ped.TOTAL_IPI, Ped.TOTAL_SUBS_TRIB_BASE, Ped.TOTAL_SUBS_TRIB_VALOR, "
             "Ped.TOTAL_FCP_ST_VALOR, Ped.TOTAL_RTC_BASE, Ped.TOTAL_CBS, Ped.TOTAL_IBS_UF, Ped.TOTAL_IBS_MUN, "
             "Ped.TOTAL_ISEL, Ped.STATUS, Ped.FK_EMPRESA, Ped.FRETE_POR_CONTA, Ped.TOTAL_FRETE, Ped.OBSERVACAO_FISCAL, "
             "Ped.ORCAMENTO_PRAZO_VALIDADE, Ped.SEU_NRO_PEDIDO, Ped.ESPECIE, Ped.PEDIDO_NRO_VIAS, Ped.FK_VENDEDOR, "
             "Ped.FK_VENDEDOR_EXTERNO, Ped.PRIORIDADE_ENTREGA, Ped.OBSERVACAO Lkp_PedidoObs")
      << QStringLiteral("coalesce(Ped.TOTAL_IBS_MUN, 0) + coalesce(Ped.TOTAL_IBS_UF, 0) TOTAL_IBS")
      << QStringLiteral("case when Ped.QUANTIDADE_VOLUME = 0 then 1 else Ped.QUANTIDADE_VOLUME end QUANTIDADE_VOLUME")
      << QStringLiteral("Ped.TOTAL_PEDIDO - Ped.TOTAL_SUBS_TRIB_VALOR TOTAL_PEDIDO_SEM_ST, "
                        "Ped.TOTAL_PEDIDO + Ped.TOTAL_SUBS_TRIB_VALOR TOTAL_PEDIDO_COM_ST, "
                        "Ped.TOTAL_PRODUTO + Ped.TOTAL_SUBS_TRIB_VALOR TOTAL_PRODUTO_COM_ST, "
                        "Ped.TOTAL_IPI + Ped.TOTAL_SUBS_TRIB_VALOR TOTAL_IPI_ST, "
                        "Ped.TOTAL_PRODUTO + Ped.TOTAL_SUBS_TRIB_VALOR - Ped.TOTAL_DESCONTO TOTAL_PRODUTO_COM_ST_DESCONTO, "
                        "Ped.TOTAL_PRODUTO - Ped.TOTAL_DESCONTO TOTAL_PRODUTO_COM_DESCONTO")
      << QStringLiteral("case when coalesce(Ped.TOTAL_PRODUTO, 0) = 0 then 0 else Ped.TOTAL_DESCONTO * 100 / "
                        "Ped.TOTAL_PRODUTO end PERCENTUAL_DESCONTO_TOTAL")
      << QStringLiteral("case when coalesce(Ped.TOTAL_PRODUTO, 0) = 0 then 0 else Ped.TOTAL_PRODUTO - Ped.TOTAL_DESCONTO "
                        "end TOTAL_PRODUTO_DESCONTO_SEM_ST")
      << lDevolucao + QStringLiteral(" devolucao_troca")
      << QStringLiteral("Ped.TOTAL_PEDIDO - ") + lDevolucao + QStringLiteral(" Total_PedidoTroca")
      << Pesos()
      << Somatorio(QStringLiteral("I.QUANTIDADE * P.CUBAGEM"), true) + QStringLiteral(" TOTAL_CUBAGEM")
      << QStringLiteral("(select count(*) from PEDIDO_ITEM I inner join PRODUTO P on P.ID = I.FK_PRODUTO where "
                        "I.FK_PEDIDO = Ped.ID) QUANTIDADE_ITENS")
      << TotalCx1() + QStringLiteral(" TotalCx1")
      << Somatorio(QStringLiteral(
                       "case when I.VALOR_IPI > 0 and I.VALOR_UNITARIO > 0 then 1e0 * I.QUANTIDADE * (I.VALOR_UNITARIO + "
                       "1e0 * I.VALOR_IPI / nullif(I.QUANTIDADE, 0) - I.VALOR_DESCONTO + coalesce(I.VALOR_ACRESCIMO, 0)) "
                       "when I.VALOR_UNITARIO > 0 then 1e0 * I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_DESCONTO + "
                       "coalesce(I.VALOR_ACRESCIMO, 0)) else 0 end"),
                   false) +
             QStringLiteral(" soma_valor_final_total")
      << QStringLiteral("(select sum(I.QUANTIDADE * PF.VALOR_BRUTO) from PEDIDO_ITEM I inner join PRODUTO_FORNECEDOR PF "
                        "on PF.FK_PRODUTO = I.FK_PRODUTO and PF.FK_FORNECEDOR = PedRep.FK_FORNECEDOR where "
                        "I.FK_PEDIDO = Ped.ID) TOTAL_CUSTO_BRUTO")
      << NroNota() + QStringLiteral(" NRO_NOTA")
      << QStringLiteral("(select first 1 NF.DATA_EMISSAO from NOTA_FISCAL NF where NF.FK_PEDIDO = Ped.ID order by "
                        "NF.NRO_NOTA desc nulls last) NOTA_DATA_EMISSAO")
      << QStringLiteral("(select first 1 PImp.LOGO from PARAMETROS_IMPRESSO PImp where PImp.FK_EMPRESA = Ped.FK_EMPRESA "
                        "order by PImp.ID) IMG_LOGO")
      << QStringLiteral("TP.TIPO TIPO_PED, TP.DESCRICAO TIPO_DESC, TP.OBSERVACAO_PEDIDO, "
                        "SCET.DESCRICAO LKP_SYS_CONTROLE_ENTREGA_TIPO, CCli.ID lkp_clienteId, CCli.ID ClienteID, "
                        "CCli.E_MAIL CLIENTE_EMAIL, CCli.E_MAIL Lkp_ClienteEmail, CCli.RAZAO_SOCIAL Lkp_Cliente, "
                        "CCli.FANTASIA Lkp_ClienteFantasia, CCli.CNPJ_CPF Lkp_ClienteCNPJ_CPF, "
                        "CCli.INSCRICAO_RG Lkp_ClienteIE, CCli.OBSERVACAO Lkp_ClienteObservacao, "
                        "CCli.ID || ' - ' || CCli.RAZAO_SOCIAL Lkp_ID_RAZAO_Cliente, Reg.DESCRICAO Lkp_ClienteRegiao, "
                        "FP.DESCRICAO Lkp_FaturaPrazo, coalesce(CliVend.FANTASIA, CliRep.FANTASIA) LKP_VendedorCadCliente")
      << QStringLiteral("CliEnd.PAIS Lkp_ClientePais, CliEnd.CIDADE Lkp_ClienteCidade, CliEnd.BAIRRO Lkp_ClienteBairro, "
                        "CliEnd.NUMERO Lkp_ClienteNUMERO, CliEnd.UF Lkp_ClienteUF, CliEnd.CEP Lkp_ClienteCEP, "
                        "CliEnd.FONE Lkp_ClienteFONE, CliEnd.CELULAR Lkp_ClienteCEL, CliEnd.FAX Lkp_ClienteFAX, "
                        "CliEnd.WHATSAPP Lkp_ClienteWhatsApp, CliEnd.CONTATO Lkp_ClienteContato, "
                        "CliEnd.OBSERVACAO Lkp_ObservacaoContato, CliEnd.CELULAR_OPERADORA Lkp_ClienteCelularOperadora, "
                        "CliEnd.FONE_OUTRO_OPERADORA Lkp_CliFONEOPERADORA, CliEnd.FONE_OUTRO Lkp_ClienteFONE_OUTRO, "
                        "coalesce(CliEnd.TIPO, '') || ' ' || coalesce(CliEnd.LOGRADOURO, '') Lkp_ClienteTipLog")
      << EnderecoCurto(QStringLiteral("CliEnd")) + QStringLiteral(" Lkp_ClienteEndereco")
      << EnderecoLongo(QStringLiteral("CliEnd")) + QStringLiteral(" Lkp_ClienteEndereco1")
      << EnderecoCurtoBairro(QStringLiteral("CliEntr")) + QStringLiteral(" Lkp_ClienteEnderecoEntrega")
      << EnderecoLongoSemComplemento(QStringLiteral("CliEntr")) + QStringLiteral(" Lkp_ClienteEnderecoEntrega2")
      << EnderecoCurto(QStringLiteral("CliEntr")) + QStringLiteral(" LKP_CliEntregaDescricao")
      << QStringLiteral("CliEntr.BAIRRO LKP_CliEntregaBairro, CliEntr.CIDADE LKP_CliEntregaCidade, "
                        "CliEntr.UF LKP_CliEntregaUF, CliEntr.CEP LKP_CliEntregaCEP, "
                        "CliEntr.CONTATO_EMAIL LKP_CliEntregaEmail, CliEntr.FONE LKP_CliEntregaFone")
      << EnderecoLongoSemComplemento(QStringLiteral("PedEnd")) + QStringLiteral(" Lkp_ClienteEndEntPed")
      << ColunasEndereco(QStringLiteral("PedEnd"), QStringLiteral("EntPed"))
      << ColunasEndereco(QStringLiteral("CadEnt"), QStringLiteral("Ent"))
      << QStringLiteral("Emp.RAZAO_SOCIAL Lkp_Empresa, Emp.FANTASIA Lkp_EmpresaFantasia, Emp.CNPJ_CPF Lkp_EmpresaCNPJ_CPF, "
                        "Emp.INSCRICAO_RG Lkp_EmpresaIE, Emp.E_MAIL Lkp_EmpresaE_Mail, coalesce(Emp.SITE, '') Lkp_Site")
      << EnderecoCurto(QStringLiteral("EmpEnd")) + QStringLiteral(" Lkp_EmpresaEndereco")
      << EnderecoLongo(QStringLiteral("EmpEnd")) + QStringLiteral(" Lkp_EmpresaEndereco4")
      << QStringLiteral("coalesce(EmpEnd1.TIPO, '') || ' ' || coalesce(EmpEnd1.LOGRADOURO, '') || '  ' || "
                        "coalesce(cast(EmpEnd1.NUMERO as varchar(12)), '') || '   ' || coalesce(EmpEnd1.COMPLEMENTO, '') Lkp_EmpresaEndereco2")
      << QStringLiteral("coalesce(EmpEnd2.TIPO, '') || ' ' || coalesce(EmpEnd2.LOGRADOURO, '') || '  ' || "
                        "coalesce(cast(EmpEnd2.NUMERO as varchar(12)), '') || '   ' || coalesce(EmpEnd2.COMPLEMENTO, '') Lkp_EmpresaEndereco3")
      << QStringLiteral("EmpEnd.CIDADE Lkp_EmpresaCidade, EmpEnd.UF Lkp_EmpresaUF, EmpEnd.CEP Lkp_EmpresaCEP, "
                        "EmpEnd.BAIRRO Lkp_EmpresaBairro, EmpEnd.FONE Lkp_EmpresaFone, EmpEnd.FONE_OUTRO Lkp_EmpresaFoneOutro, "
                        "EmpEnd.FAX Lkp_EmpresaFax, EmpEnd.CONTATO_EMAIL Lkp_EmpresaContatoEmail, "
                        "EmpEnd.OBSERVACAO Lkp_EmpresaObs, case when EmpEnd.FAX is not null and EmpEnd.FAX <> '' and "
                        "EmpEnd.FAX <> '(  )     -' then EmpEnd.FONE || ' / ' || EmpEnd.FAX else EmpEnd.FONE end "
                        "Lkp_EmpresaFoneFax")
      << QStringLiteral("Transp.RAZAO_SOCIAL Lkp_Transportadora, Transp.CNPJ_CPF Lkp_TransportadoraCNPJ, "
                        "TranspEnd.FONE Lkp_TransportadoraFONE, coalesce(TranspEnd.LOGRADOURO, '') || case when "
                        "TranspEnd.NUMERO is not null and TranspEnd.NUMERO <> 0 then ', ' || TranspEnd.NUMERO else '' end "
                        "Lkp_TransportadoraEND, coalesce(TranspEnd.CIDADE, '') Lkp_TransportadoraCIDADE, "
                        "coalesce(TranspEnd.BAIRRO, '') Lkp_TransportadoraBAIRRO, coalesce(TranspEnd.CEP, '') "
                        "Lkp_TransportadoraCEP, coalesce(TranspEnd.UF, '') Lkp_TransportadoraUF")
      << EnderecoCurtoBairro(QStringLiteral("TranspEnd")) + QStringLiteral(" Lkp_TransportadoraENDCompleto")
      << QStringLiteral("Transp.ID || ' - ' || Transp.RAZAO_SOCIAL Lkp_ID_RAZAO_Transportadora, "
                        "Vend.RAZAO_SOCIAL LKP_VENDEDOR, Vend.FANTASIA LKP_VENDEDORAPELIDO, Vend.E_MAIL LKP_VENDEDOREMAIL, "
                        "Vend.COMISSAO_VENDEDOR COMISSAO, VendEnd.FONE LKP_VENDEDORFONE, VendEnd.CELULAR LKP_VENDEDORCELULAR, "
                        "Ped.FK_VENDEDOR || ' - ' || Vend.RAZAO_SOCIAL Lkp_ID_RAZAO_Vendedor, "
                        "VendExt.RAZAO_SOCIAL LKP_VENDEDOR_EXTERNO, "
                        "case when Vend.CHK_VENDEDOR = 'S' then Vend.RAZAO_SOCIAL end VENDEDOR_PEDIDO, "
                        "Usu.NOME LKP_USUARIO, Term.COD_TERMINAL CODTERMINAL, PedRep.FK_FORNECEDOR FK_FORNECEDOR, "
                        "Forn.RAZAO_SOCIAL LKP_FORNECEDOR, FornEnd.FONE Lkp_FornecedorFONE");
    QString s = c.join(QStringLiteral(",\r"));
    // The alias Ped is fixed: the subselects above and the caller's filter on Ped.ID both name it.
    s += QStringLiteral("\rfrom PEDIDO Ped\r"
                        "left join SYS_CONTROLE_ENTREGA_TIPO SCET on SCET.ID = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO\r"
                        "left join CADASTRO CCli on CCli.ID = Ped.FK_CADASTRO\r"
                        "left join CADASTRO Cli on Cli.ID = Ped.FK_CADASTRO\r"
                        "left join REGIAO Reg on Reg.ID = CCli.FK_REGIAO\r"
                        "left join TIPO_PEDIDO TP on TP.ID = Ped.FK_TIPO_PEDIDO\r"
                        "left join FATURA_PRAZO FP on FP.ID = Ped.FK_FATURA_PRAZO\r");
    s += Endereco(QStringLiteral("CliEnd"), QStringLiteral("CCli.ID"), 0) + QLatin1Char('\r');
    // CliEntr is the delivery address: the one chosen on the order, or else the customer's first
    // address of kind 2. PedEnd is only the one chosen on the order. For an order with no address
    // key and a customer whose kind 2 row is 7, CliEntr reads row 7 and the PedEnd columns read
    // null.
    s += QStringLiteral("left join CADASTRO_ENDERECO CliEntr on CliEntr.ID = coalesce(Ped.FK_CADASTRO_ENDERECO, (select "
                        "first 1 e.ID from CADASTRO_ENDERECO e where e.FK_CADASTRO = CCli.ID and e.TIPO_ENDERECO = 2 "
                        "order by e.ID))\r"
                        "left join CADASTRO_ENDERECO PedEnd on PedEnd.ID = Ped.FK_CADASTRO_ENDERECO\r"
                        "left join CADASTRO Emp on Emp.ID = Ped.FK_EMPRESA\r");
    s += Endereco(QStringLiteral("EmpEnd"), QStringLiteral("Emp.ID"), 0) + QLatin1Char('\r');
    // Kinds 1 and 2 of the company's addresses feed Lkp_EmpresaEndereco2 and Lkp_EmpresaEndereco3,
    // built with coalesce on each part, so a missing row gives only the fixed blanks rather than
    // null.
    s += Endereco(QStringLiteral("EmpEnd1"), QStringLiteral("Emp.ID"), 1) + QLatin1Char('\r');
    s += Endereco(QStringLiteral("EmpEnd2"), QStringLiteral("Emp.ID"), 2) + QLatin1Char('\r');
    s += QStringLiteral("left join CADASTRO Transp on Transp.ID = Ped.FK_TRANSPORTADORA\r");
    s += Endereco(QStringLiteral("TranspEnd"), QStringLiteral("Transp.ID"), 0) + QLatin1Char('\r');
    s += QStringLiteral("left join CADASTRO Vend on Vend.ID = Ped.FK_VENDEDOR\r");
    s += Endereco(QStringLiteral("VendEnd"), QStringLiteral("Vend.ID"), 0) + QLatin1Char('\r');
    // CliVend and CliRep are the seller and representative on the customer's registration, not on
    // the order; LKP_VendedorCadCliente takes the seller's name and falls back to the
    // representative's when it is null.
    s += QStringLiteral("left join CADASTRO VendExt on VendExt.ID = Ped.FK_VENDEDOR_EXTERNO\r"
                        "left join CADASTRO CliVend on CliVend.ID = CCli.FK_VENDEDOR\r"
                        "left join CADASTRO CliRep on CliRep.ID = CCli.FK_REPRESENTANTE\r"
                        "left join SYS_USUARIO Usu on Usu.ID = Ped.FK_USUARIO_PED\r");
    // Representacao declares PedRep and Forn, so it has to stand before the FornEnd join; the cost
    // subselect in the column list reads PedRep as well.
    s += Representacao() + QLatin1Char('\r');
    s += Endereco(QStringLiteral("FornEnd"), QStringLiteral("Forn.ID"), 0) + QLatin1Char('\r');
    s += QStringLiteral("left join TERMINAL Term on Term.ID = Ped.FK_TERMINAL");
    return s;
}

// Product lookups that could find several rows, such as supplier, stock place and photo, are
// subselects with first 1, so an item stays on one row. kItensJuncoes comes straight after PedIt,
// as the joins that follow it read Pro. The two box counts differ when the product has no box
// size: for 30 units QUANT_POR_CAIXA reads 0, while Lkp_Cx divides by 1 and reads 30.
QString ItensMod001()
{
    // For 4 units at 10 with IPI 8, discount 2, ST 3 and no surcharge: IPI_UNITARIO is 8 / 4 = 2,
    // ValorUntComDesconto 10 - 2 / 4 = 9.5, PERCENTUAL_DESCONTO 2 x 100 / 40 = 5,
    // ValorTotalLiquido 40 + 8 + 3 - 2 = 49, and without ST 46. Only the surcharge is coalesced
    // inside these sums, so a null tax makes them null. A quantity of 0 gives null in IPI_UNITARIO
    // but 0 in st_unitario, which tests for it.
    return QStringLiteral(
               "select PedIt.FK_PEDIDO, PedIt.FK_PRODUTO, PedIt.VALOR_IPI, PedIt.VALOR_DESCONTO, PedIt.SUBS_TRIB_VALOR, "
               "PedIt.FCP_ST_VALOR, PedIt.SEGURO_VALOR, PedIt.PERCENTUAL_ICMS, PedIt.RTC_BASE, PedIt.IBS_UF_VALOR, "
               "PedIt.IBS_MUN_VALOR, PedIt.CBS_VALOR, PedIt.ISEL_VALOR, PedIt.PERCENTUAL_IPI, PedIt.QUANTIDADE, "
               "PedIt.FK_TABELA_PRECO, PedIt.VALOR_UNITARIO, PedIt.IVA_PERCENTUAL, PedIt.SEQUENCIA,\r"
               "coalesce(PedIt.IBS_UF_VALOR, 0) + coalesce(PedIt.IBS_MUN_VALOR, 0) IBS_VALOR,\r"
               "PedIt.IBS_MUN_VALOR + PedIt.IBS_UF_VALOR IBS,\r"
               "PedIt.VALOR_IPI + PedIt.VALOR_UNITARIO UNITARIO_COM_IPI,\r"
               "1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) IPI_UNITARIO,\r"
               "PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) UNITARIO_COM_IPI_UNITARIO,\r"
               "1e0 * PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) VALOR_TOTAL_UNITARIO,\r"
               "PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0) ValorUntComDesconto,\r"
               "PedIt.QUANTIDADE * (PedIt.VALOR_UNITARIO - PedIt.VALOR_DESCONTO) ValorTotComDesconto,\r"
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO = 0 then 0 else 1e0 * PedIt.VALOR_DESCONTO * 100 / "
               "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) end PERCENTUAL_DESCONTO,\r"
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO > 0 then 1e0 * PedIt.VALOR_DESCONTO * 100 / "
               "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) else 0 end PERCENTUAL_DESCITEM,\r"
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO <> 0 then 1e0 * PedIt.VALOR_IPI * 100 / "
               "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) else 0 end PerIPI,\r"
               "PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE + PedIt.VALOR_IPI TOTAL_COM_IPI2,\r"
               "PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE TOTAL_SEM_IPI,\r"
               "PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO ValorTotal,\r"
               "case when PedIt.VALOR_DESCONTO > 0 and PedIt.VALOR_UNITARIO > 0 then 1e0 * PedIt.VALOR_UNITARIO - "
               "1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0) else PedIt.VALOR_UNITARIO end "
               "ValorLiquidoComDesconto,\r"
               "case when PedIt.VALOR_DESCONTO > 0 and PedIt.VALOR_UNITARIO > 0 then (1e0 * PedIt.VALOR_UNITARIO - "
               "1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0)) * PedIt.QUANTIDADE else "
               "PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE end TotalValorLiquidoComDesconto,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.VALOR_IPI + PedIt.SUBS_TRIB_VALOR - "
               "PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) ValorTotalLiquido,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.VALOR_IPI - PedIt.VALOR_DESCONTO + "
               "coalesce(PedIt.VALOR_ACRESCIMO, 0) ValorTotalLiquidoSemST,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.SUBS_TRIB_VALOR - PedIt.VALOR_DESCONTO + "
               "coalesce(PedIt.VALOR_ACRESCIMO, 0) ValorTotalLiquidoSemIpi,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO - PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) "
               "VALORTOTAL_DESCONTO,\r"
               "case when PedIt.VALOR_IPI > 0 then 1e0 * PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / "
               "nullif(PedIt.QUANTIDADE, 0) - PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) else "
               "1e0 * PedIt.VALOR_UNITARIO - PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) end ValorFinal,\r"
               "case when PedIt.VALOR_IPI > 0 then 1e0 * PedIt.QUANTIDADE * (PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / "
               "nullif(PedIt.QUANTIDADE, 0) - PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0)) else "
               "1e0 * PedIt.QUANTIDADE * (PedIt.VALOR_UNITARIO - PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0)) "
               "end ValorFinalTotal,\r"
               "case when PedIt.QUANTIDADE > 0 then 1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / "
               "PedIt.QUANTIDADE else 0 end VALOR_UNITARIO_DESCONTO,\r"
               "coalesce(PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE - PedIt.VALOR_DESCONTO, 0) VALOR_TOTAL_DESCONTO,\r"
               "case when PedIt.QUANTIDADE > 0 then 1e0 * PedIt.SUBS_TRIB_VALOR / PedIt.QUANTIDADE else 0 end "
               "st_unitario,\r") +
           LkpProduto() +
           QStringLiteral(
               " LKP_PRODUTO,\r"
               "CF.CLASSIFICACAO CLASSIFICACAO_FISCAL, CF.CLASSIFICACAO CLASSIFICACAO, Pro.OBSERVACAO OBSERVACAO_PRODUTO, "
               "Pro.REFERENCIA, Pro.PESO_BRUTO, Pro.ITENS_CAIXA ITENS, Pro.ITENS_CAIXA, TabP.DESCRICAO TABELA_PRECO, "
               "CodBr.CODIGO_BARRA, Un.SIGLA UNIDADE, Un2.SIGLA UNIDADE2, Pro.ITENS_CAIXA * PrP.VALOR VALOR_UNIDADE2,\r"
               "case when Pro.ITENS_CAIXA > 0 then cast(1e0 * PedIt.QUANTIDADE / Pro.ITENS_CAIXA as D_QUANTIDADE) else 0 "
               "end QUANT_POR_CAIXA,\r"
               "cast(PedIt.QUANTIDADE / case when coalesce(Pro.ITENS_CAIXA, 0) = 0 then 1 else Pro.ITENS_CAIXA end as "
               "numeric(18,3)) Lkp_Cx,\r"
               "(select first 1 PP.VALOR from PRODUTO_PRECO PP where PP.FK_PRODUTO = PedIt.FK_PRODUTO order by "
               "PP.FK_TABELA_PRECO) ValorVendaBruto,\r"
               "PrP.VALOR VALOR_PRODUTO, Marca.DESCRICAO MARCA, Tam.TAMANHO, "
               "coalesce(Esp.DESCRICAO, 'SEM ESPECIFICACAO') ESPECIFICACAO,\r"
               "(select first 1 C.RAZAO_SOCIAL from PRODUTO_FORNECEDOR PF inner join CADASTRO C on C.ID = "
               "PF.FK_FORNECEDOR where PF.FK_PRODUTO = PedIt.FK_PRODUTO and PF.PRINCIPAL = 'S' order by PF.ID) "
               "FORNECEDOR,\r"
               "(select first 1 C.ID from PRODUTO_FORNECEDOR PF inner join CADASTRO C on C.ID = PF.FK_FORNECEDOR where "
               "PF.FK_PRODUTO = PedIt.FK_PRODUTO and PF.PRINCIPAL = 'S' order by PF.ID) FORNECEDORID,\r"
               "(select first 1 PF.NRO_FABRICANTE from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = PedIt.FK_PRODUTO and "
               "PF.NRO_FABRICANTE <> '' order by PF.ID) NRO_FABRICANTE,\r"
               "(select first 1 PE.LOCAL_ESTOQUE from PRODUTO_ESTOQUE PE where PE.FK_PRODUTO = PedIt.FK_PRODUTO and "
               "PE.LOCAL_ESTOQUE <> '' order by PE.ID) LOCAL_ESTOQUE,\r"
               "(select first 1 PImg.FOTO from PRODUTO_IMAGEM PImg where PImg.FK_PRODUTO = PedIt.FK_PRODUTO and "
               "PImg.PRINCIPAL = 'S' order by PImg.ID desc) FOTO,\r"
               "Ped.DATA_EMISSAO\r"
               // Driven by the orders: Firebird tests an id list once per row, so it is tested on
               // the printed orders, not on each of their items; "+ 0" keeps the join off PEDIDO's key.
               "from PEDIDO Ped\r"
               "inner join PEDIDO_ITEM PedIt on PedIt.FK_PEDIDO = Ped.ID + 0\r") +
           QLatin1String(kItensJuncoes) +
           QStringLiteral(
               "\rleft join PRODUTO_UNIDADE Un2 on Un2.ID = Pro.FK_PRODUTO_UNIDADE_2\r"
               "left join CLASSIFICACAO_FISCAL CF on CF.ID = Pro.FK_CLASSIFICACAO_FISCAL\r"
               "left join PRODUTO_MARCA Marca on Marca.ID = Pro.FK_PRODUTO_MARCA\r"
               "left join TABELA_PRECO TabP on TabP.ID = PedIt.FK_TABELA_PRECO\r"
               "left join PRODUTO_PRECO PrP on PrP.ID = (select first 1 x.ID from PRODUTO_PRECO x where x.FK_PRODUTO = "
               "PedIt.FK_PRODUTO and x.FK_TABELA_PRECO = PedIt.FK_TABELA_PRECO order by x.ID)\r"
               "left join PRODUTO_ESPECIFICACAO Esp on Esp.ID = Pro.FK_PRODUTO_ESPECIFICACAO\r"
               "left join PRODUTO_TAMANHO Tam on Tam.ID = Pro.FK_PRODUTO_TAMANHO");
}

// The instalment number is 1 plus the instalments of the same account with a lower ID: with IDs
// 11, 12 and 15, row 12 reads '2/3' and each row carries '3x Sendo:'. Numbering follows ID, not
// due date, so a list sorted by due date need not run 1, 2, 3. The inner joins leave out accounts
// without an order.
QString Parcelas(bool pValorPago)
{
    // VALOR_LIQUIDO adds fine, interest and financial surcharge and takes off discount and fee,
    // each null counting as 0: 100 + 2 + 1 + 0 - 5 - 3 = 95. The %1 slot takes the paid amount
    // together with its comma, or nothing, so the list stays valid either way.
    return QStringLiteral(
               "select (select count(*) from CONTA_PARCELA X where X.FK_CONTA = CP.FK_CONTA) || 'x Sendo:' Qtde_Parcelas, "
               "cont.FK_PEDIDO, CP.DOCUMENTO, (1 + (select count(*) from CONTA_PARCELA X where X.FK_CONTA = CP.FK_CONTA "
               "and X.ID < CP.ID)) || '/' || (select count(*) from CONTA_PARCELA X where X.FK_CONTA = CP.FK_CONTA) "
               "PARC_NRO, CP.VALOR_PARCELA valor_parcela, %1CP.FK_CONTA, CP.ID id, CP.COBRANCA_TIPO, "
               "CP.DATA_VENCIMENTO data_vencimento, coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + "
               "coalesce(CP.VALOR_JUROS, 0) + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0) - "
               "coalesce(CP.TAXA_FINANCEIRA, 0) VALOR_LIQUIDO\r"
               "from CONTA_PARCELA CP\r"
               "inner join CONTA cont on cont.ID = CP.FK_CONTA\r"
               "inner join PEDIDO Ped on Ped.ID = cont.FK_PEDIDO")
        .arg(pValorPago ? QStringLiteral("CP.VALOR_PAGO valor_pago, ") : QString());
}

// Turns the totals of each order, stored as columns, into label and amount rows. An order with
// products 100, freight 15 and total 115 gives rows 1, 12 and 14. The caller's where and order by
// land after the outer X, which has no where of its own, and can name FK_PEDIDO and INDICE
// directly.
QString Resumo(const QString &pSubstTrib)
{
    // A null Descricao marks the one row whose label comes from the caller.
    struct TLinha { int Indice; const char *Descricao; const char *Total; const char *Condicao; };
    // Indice is both the selector in the case expressions and the print order, so it must be
    // unique. A condition of > 0 drops the row for null as well as for 0; row 1 has a condition
    // that is always true, so every order returns at least its product total.
    static const TLinha kLinhas[] = {
        {1, "Total Produtos:", "P.TOTAL_PRODUTO", "1 = 1"},
        {2, "IPI", "P.TOTAL_IPI", "P.TOTAL_IPI > 0"},
        {3, "Desconto", "P.TOTAL_DESCONTO", "P.TOTAL_DESCONTO > 0"},
        {4, "Acréscimo", "P.TOTAL_ACRESCIMO", "P.TOTAL_ACRESCIMO > 0"},
        {5, "CBS", "P.TOTAL_CBS", "P.TOTAL_CBS > 0"},
        {6, "IBS Mun", "P.TOTAL_IBS_MUN", "P.TOTAL_IBS_MUN > 0"},
        {7, "IBS UF", "P.TOTAL_IBS_UF", "P.TOTAL_IBS_UF > 0"},
        {8, "Total IBS", "coalesce(P.TOTAL_IBS_UF, 0) + coalesce(P.TOTAL_IBS_MUN, 0)",
         "P.TOTAL_IBS_UF > 0 or P.TOTAL_IBS_MUN > 0"},
        {9, "Total ISEL", "P.TOTAL_ISEL", "P.TOTAL_ISEL > 0"},
        {10, "FCP ST", "P.TOTAL_FCP_ST_VALOR", "P.TOTAL_FCP_ST_VALOR > 0"},
        {11, nullptr, "P.TOTAL_SUBS_TRIB_VALOR", "P.TOTAL_SUBS_TRIB_VALOR > 0"},
        {12, "Frete", "P.TOTAL_FRETE", "P.TOTAL_FRETE > 0"},
        {13, "Total Seguro", "P.TOTAL_SEGURO", "P.TOTAL_SEGURO > 0"},
        {14, "Total:", "P.TOTAL_PEDIDO", "P.TOTAL_PEDIDO > 0"},
    };
    // One pass over the orders joined to the fourteen row kinds: a union of fourteen
    // selects would test the id list fourteen times per order. The outer join keeps the
    // orders as the driving table.
    QStringList lIndices, lDescricoes, lTotais, lCondicoes;
    for (const TLinha &r : kLinhas) {
        // RDB$DATABASE is Firebird's one-row system table, so each select gives exactly one row of
        // K.
        lIndices << QStringLiteral("select %1 indice from RDB$DATABASE").arg(r.Indice);
        // Labels can hold accented letters and are read as UTF-8; the SQL fragments below are
        // plain ASCII, for which Latin-1 is enough. A label goes between single quotes, so it must
        // hold no apostrophe.
        const QString d = r.Descricao ? QString::fromUtf8(r.Descricao) : pSubstTrib;
        lDescricoes << QStringLiteral("when %1 then '%2'").arg(r.Indice).arg(d);
        lTotais << QStringLiteral("when %1 then %2").arg(r.Indice).arg(QLatin1String(r.Total));
        // Without the inner parentheses the or in row 8 would let an order with municipal IBS
        // match every index.
        lCondicoes << QStringLiteral("(K.indice = %1 and (%2))").arg(r.Indice).arg(QLatin1String(r.Condicao));
    }
    // The join on 1 = 1 pairs each order with all the indices and the where keeps the pairs whose
    // condition holds. The casts fix one type for each column; a label longer than 30 characters
    // would fail in the cast, so keep new ones short. All four lists go in with one arg call,
    // which does not scan inserted text for further % marks.
    return QStringLiteral("select X.indice, X.fk_pedido, X.descricao, X.total from (\r"
                          "select K.indice, P.ID fk_pedido, cast(case K.indice %1 end as varchar(30)) descricao, "
                          "cast(case K.indice %2 end as numeric(18,2)) total\r"
                          "from PEDIDO P\r"
                          "left join (%3) K on 1 = 1\r"
                          "where %4\r"
                          ") X")
        .arg(lDescricoes.join(QLatin1Char(' ')), lTotais.join(QLatin1Char(' ')),
             lIndices.join(QStringLiteral(" union all ")), lCondicoes.join(QStringLiteral(" or ")));
}

// Items of the orders linked as origin to a printed order, one row per item. total_pedido repeats
// on each row: an origin order with two items shows its total twice, so it must not be summed over
// rows. The items alias has to be PedIt here too, because kItensJuncoes and LkpProduto name it.
QString Trocas()
{
    return QStringLiteral("select PedLt.*, PedO.NRO_PEDIDO nro_pedido, PedO.TOTAL_PEDIDO total_pedido, "
                          "PedIt.FK_PRODUTO fk_produto, PedIt.VALOR_UNITARIO valor_unitario, PedIt.QUANTIDADE quantidade, "
                          "Un.SIGLA UNIDADE, CodBr.CODIGO_BARRA codigo_barra, ") +
           LkpProduto() +
           QStringLiteral(" LKP_PRODUTO\r"
                          "from PEDIDO_LOTE PedLt\r"
                          "inner join PEDIDO PedO on PedO.ID = PedLt.FK_PEDIDO_ORIGEM\r"
                          "inner join PEDIDO_ITEM PedIt on PedIt.FK_PEDIDO = PedO.ID\r") +
           QLatin1String(kItensJuncoes);
}

// One row per till entry; the left join keeps an entry without a payment type, with a null
// Descricao. PEDIDO is not joined, so the filter has to name Cx.FK_PEDIDO.
QString PagamentosCaixa()
{
    return QStringLiteral("select TPag.DESCRICAO Descricao, Cx.VALOR Valor, Cx.FK_PEDIDO\r"
                          "from CAIXA_ITEM Cx\r"
                          "left join TIPO_PAGAMENTO TPag on TPag.ID = Cx.FK_TIPO_PAGAMENTO");
}

// TOTAL_IBS is a bare sum, so it is null if either part is null, unlike the coalesced one of
// Mod001. No column here reads CadEnt, PedRep or Forn, which is why neither EntregaCadEnt nor
// Representacao is needed.
QString PedidosMod002()
{
    return QStringLiteral(
               "select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, Ped.DATA_SAIDA_ENTRADA, "
               "Ped.TOTAL_PEDIDO, Ped.TOTAL_PRODUTO, Ped.TOTAL_ACRESCIMO, Ped.TOTAL_DESCONTO, Ped.TOTAL_IPI, "
               "Ped.TOTAL_SUBS_TRIB_VALOR, Ped.STATUS, Ped.FK_EMPRESA, Ped.FRETE_POR_CONTA, Ped.QUANTIDADE_VOLUME, "
               "Ped.PEDIDO_NRO_VIAS, Ped.TOTAL_FCP_ST_VALOR, Ped.TOTAL_CBS, Ped.FK_VENDEDOR, Ped.FK_VENDEDOR_EXTERNO, "
               "Ped.OBSERVACAO Lkp_PedidoObs, Ped.TOTAL_ISEL TOTAL_IS, Ped.TOTAL_IBS_MUN + Ped.TOTAL_IBS_UF TOTAL_IBS,\r"
               "Emp.E_MAIL Lkp_EmpresaEmail, CCli.ID ClienteID,\r") +
           ColunasComunsVariante() + QStringLiteral(",\r") + Pesos() +
           QStringLiteral(",\rTransp.RAZAO_SOCIAL Lkp_Transportadora, TranspEnd.FONE Lkp_TransportadoraFONE, "
                          "TranspEnd.UF Lkp_TransportadoraUF, TranspEnd.CIDADE Lkp_TransportadoraCidade, ") +
           EnderecoCurto(QStringLiteral("TranspEnd")) +
           QStringLiteral(" Lkp_TransportadoraEndereco\rfrom PEDIDO Ped\r") + JuncoesPedidoVariante();
}

// Folds equal lines of an order into one. The first 17 columns are what makes lines equal and the
// three sums come last; GerarSQL of Mod002 groups by those positions, so a new plain column must
// go before the sums and lengthen that list. The tax and net columns are grouping columns, not
// sums: two lines merge only if these agree too, and they then show one line's value.
QString ItensMod002()
{
    // Net value of one line, with null extras counting as 0: 2 units at 10, surcharge 1, IPI 2,
    // discount 3, ST 1 and freight 4 give 20 + 1 + 2 - 3 + 1 + 4 = 25.
    const QString lLiquido = QStringLiteral(
        "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + coalesce(PedIt.VALOR_ACRESCIMO, 0) + coalesce(PedIt.VALOR_IPI, 0) "
        "- coalesce(PedIt.VALOR_DESCONTO, 0) + coalesce(PedIt.SUBS_TRIB_VALOR, 0) + coalesce(PedIt.FRETE_VALOR, 0) + "
        "coalesce(PedIt.SEGURO_VALOR, 0)");
    // Two such lines merge into QUANTIDADE 4, ValorTotal 40 and ValorTotalComIPIST 46, beside a
    // VALOR_TOTAL_LIQUIDO of 25 and a VALOR_UNITARIO_LIQUIDO of 25 / 2 = 12.5. A quantity of 0
    // gives a net unit value of 0. The net expression fills both %1 slots, so a change to it
    // reaches both columns.
    return QStringLiteral("select PedIt.FK_PEDIDO, PedIt.FK_PRODUTO, PedIt.FK_TABELA_PRECO, PedIt.VALOR_UNITARIO, "
                          "CodBr.CODIGO_BARRA, Pro.REFERENCIA || ' - ' || Un.SIGLA || ' - ' || Pro.DESCRICAO DESCUNID, "
                          "Un.SIGLA UNIDADE, Pro.REFERENCIA, Pro.DESCRICAO, ") +
           LkpProduto() +
           QStringLiteral(" LKP_PRODUTO, PedIt.VALOR_UNITARIO + 1e0 * (PedIt.VALOR_IPI + PedIt.SUBS_TRIB_VALOR) / "
                          "nullif(PedIt.QUANTIDADE, 0) UNITARIO_COM_IPI_ST, cast(%1 as D_MONETARIO) VALOR_TOTAL_LIQUIDO, "
                          "cast(case when PedIt.QUANTIDADE = 0 then 0 else (%1) / PedIt.QUANTIDADE end as D_MONETARIO) "
                          "VALOR_UNITARIO_LIQUIDO, PedIt.VALOR_IPI, PedIt.PERCENTUAL_IPI, PedIt.CBS_VALOR, "
                          "PedIt.IBS_UF_VALOR + PedIt.IBS_MUN_VALOR IBS,\r"
                          "sum(PedIt.QUANTIDADE) QUANTIDADE, sum(PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) ValorTotal, "
                          "sum(PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.VALOR_IPI + PedIt.SUBS_TRIB_VALOR) "
                          "ValorTotalComIPIST\r"
                          "from PEDIDO_ITEM PedIt\r")
               .arg(lLiquido) +
           QLatin1String(kItensJuncoes);
}

// Adds the represented supplier and its address to the shared columns. FornEnd is joined last, as
// it needs Forn from Representacao. CadEnt is not used here, so the caller adds no delivery join.
QString PedidosMod003()
{
    // TOTAL_FRETE is freight plus insurance and TOTAL_FRETE2 freight alone: 30 and 5 give 35 and
    // 30. DATA_VENCIMENTO comes from the instalment with the lowest account and instalment IDs; it
    // is picked by ID and not by date. NRO_NOTA2 and the shared NRO_NOTA come from the same
    // subselect.
    return QStringLiteral(
               "select Ped.ID, TP.DESCRICAO DESCRICAO, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, "
               "Ped.DATA_HORA_ABERTURA, Ped.TOTAL_PEDIDO, Ped.TOTAL_PRODUTO, Ped.TOTAL_ACRESCIMO, Ped.TOTAL_DESCONTO, "
               "Ped.TOTAL_IPI, Ped.TOTAL_SUBS_TRIB_VALOR, Ped.TOTAL_FCP_ST_VALOR, Ped.STATUS, Ped.FK_EMPRESA, "
               "Ped.FRETE_POR_CONTA, Ped.QUANTIDADE_VOLUME, Ped.DATA_SAIDA_ENTRADA, Ped.FK_VENDEDOR, "
               "Ped.FK_VENDEDOR_EXTERNO, Ped.PEDIDO_NRO_VIAS, Ped.FK_TRANSPORTADORA, Ped.FK_USUARIO_PED, "
               "Ped.OBSERVACAO Lkp_PedidoObs, Ped.TOTAL_PRODUTO - Ped.TOTAL_DESCONTO VL_MERC_TOTAL, "
               "Ped.TOTAL_FRETE TOTAL_FRETE2, coalesce(Ped.TOTAL_FRETE, 0) + coalesce(Ped.TOTAL_SEGURO, 0) TOTAL_FRETE, ") +
           NroNota() +
           QStringLiteral(" NRO_NOTA2, cast(Ped.TOTAL_CBS as numeric(18,2)) TOTAL_CBS, Ped.TOTAL_ISEL TOTAL_IS, "
                          "Ped.TOTAL_IBS_MUN + Ped.TOTAL_IBS_UF TOTAL_IBS, Emp.E_MAIL Lkp_EmpresaEmail, "
                          "Emp.SITE Lkp_EmpresaSite, CCli.ID Lkp_ID_Cliente, CCli.FANTASIA Lkp_ClienteFantasia, "
                          "CCli.ID || ' ' || CCli.RAZAO_SOCIAL ClienteIDRazao, Forn.ID Lkp_ID_Fornecedor, "
                          "Forn.RAZAO_SOCIAL Lkp_Fornecedor, Forn.CNPJ_CPF Lkp_FornecedorCNPJ_CPF, "
                          "Forn.INSCRICAO_RG Lkp_FornecedorIE, Forn.E_MAIL Lkp_FornecedorEmail, "
                          "FornEnd.CIDADE Lkp_FornecedorCidade, FornEnd.BAIRRO Lkp_FornecedorBairro, "
                          "FornEnd.UF Lkp_FornecedorUF, FornEnd.CEP Lkp_FornecedorCEP, FornEnd.FONE Lkp_FornecedorFONE, "
                          "FornEnd.FAX Lkp_FornecedorFAX, FornEnd.CELULAR Lkp_FornecedorCEL, "
                          "FornEnd.CONTATO Lkp_FornecedorContato, ") +
           EnderecoCurto(QStringLiteral("FornEnd")) + QStringLiteral(" Lkp_FornecedorEndereco,\r") +
           ColunasComunsVariante() + QStringLiteral(",\r") +
           Somatorio(QStringLiteral("P.ITENS_CAIXA"), false) + QStringLiteral(" TotalCx, ") +
           Somatorio(QStringLiteral("1e0 * I.QUANTIDADE * I.VALOR_UNITARIO + I.VALOR_IPI + coalesce(I.VALOR_ACRESCIMO, 0) - "
                                    "I.VALOR_DESCONTO"),
                     false) +
           QStringLiteral(" TOTAL_CAIXAS_IPI, ") + TotalCx1() + QStringLiteral(" TotalCx1, ") + TotalCx1() +
           QStringLiteral(" TotalCx2, ") + Somatorio(QStringLiteral("I.QUANTIDADE"), false) +
           QStringLiteral(" TotalQuantidade, ") + Somatorio(QStringLiteral("I.QUANTIDADE"), false) +
           QStringLiteral(" TotalQuantidade2, Transp.RAZAO_SOCIAL LKP_TRANSPORTADORA, "
                          "(select count(*) from PEDIDO_ITEM I inner join PRODUTO P on P.ID = I.FK_PRODUTO where "
                          "I.FK_PEDIDO = Ped.ID) QUANTIDADE_ITENS, ") +
           Somatorio(QStringLiteral("I.QUANTIDADE * P.PESO_BRUTO"), true) + QStringLiteral(" TOTAL_PESO, ") +
           Somatorio(QStringLiteral("I.QUANTIDADE * P.CUBAGEM"), true) +
           QStringLiteral(" TOTAL_CUBAGEM,\r"
                          "(select first 1 CP.DATA_VENCIMENTO from CONTA C inner join CONTA_PARCELA CP on CP.FK_CONTA = "
                          "C.ID where C.FK_PEDIDO = Ped.ID order by C.ID, CP.ID) DATA_VENCIMENTO\r"
                          "from PEDIDO Ped\r") +
           JuncoesPedidoVariante() + QLatin1Char('\r') + Representacao() + QLatin1Char('\r') +
           Endereco(QStringLiteral("FornEnd"), QStringLiteral("Forn.ID"), 0);
}

// Here VALOR_UNITARIO is the price after the line's discount has been spread over the quantity;
// the stored price is LKP_VALOR_UNITARIO. In the other items texts VALOR_UNITARIO is the stored
// price, so a layout moved from one query to the other changes its numbers.
QString ItensMod003()
{
    // For 4 units at 10 with discount 2, surcharge 4, IPI 8, ST 4 and FCP 2: VALOR_UNITARIO is 10
    // - 0.5 = 9.5, VALOR_UNITARIO2 10.5, ValorMercadoria 38, PerIPI 20 and ValorTotal 40 + 8 + 2 +
    // 4 - 2 + 4 = 56. VALOR_IPI_ST2 is that total per unit, 10.5 + 0.5 + 1 + 2 = 14.
    // PerIPIAcrescimos divides by the bare quantity, because its case has already ruled out 0. A
    // null discount or tax makes the figures built on it null.
    return QStringLiteral(
               "select PedIt.FK_PEDIDO, PedIt.FK_PRODUTO, PedIt.FK_TABELA_PRECO, PedIt.QUANTIDADE, PedIt.SEQUENCIA, "
               "PedIt.IVA_PERCENTUAL, PedIt.SUBS_TRIB_VALOR, PedIt.FCP_ST_VALOR, PedIt.VALOR_IPI, PedIt.VALOR_DESCONTO, "
               "PedIt.CBS_VALOR, PedIt.ISEL_VALOR,\r"
               "1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0) VALOR_UNITARIO,\r"
               "1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0) + "
               "1e0 * coalesce(PedIt.VALOR_ACRESCIMO, 0) / nullif(PedIt.QUANTIDADE, 0) VALOR_UNITARIO2,\r"
               "PedIt.VALOR_UNITARIO LKP_VALOR_UNITARIO,\r"
               "1e0 * PedIt.SUBS_TRIB_VALOR / nullif(PedIt.QUANTIDADE, 0) SUBS_TRIB_VALOR_UNITARIO,\r"
               "1e0 * PedIt.FCP_ST_VALOR / nullif(PedIt.QUANTIDADE, 0) FCP_ST_VALOR_UNITARIO,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO - PedIt.VALOR_DESCONTO ValorMercadoria,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO ValorMercadoria2,\r"
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO <> 0 then 1e0 * PedIt.VALOR_IPI * 100 / "
               "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) else 0 end PerIPI,\r"
               "PedIt.PERCENTUAL_IPI PerIPI2,\r"
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO <> 0 then 1e0 * PedIt.VALOR_IPI * 100 / "
               "(1e0 * PedIt.QUANTIDADE * (PedIt.VALOR_UNITARIO + 1e0 * (coalesce(PedIt.VALOR_ACRESCIMO, 0) + "
               "coalesce(PedIt.FRETE_VALOR, 0) + coalesce(PedIt.SEGURO_VALOR, 0)) / PedIt.QUANTIDADE)) else 0 end "
               "PerIPIAcrescimos,\r"
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO = 0 then 0 else 1e0 * PedIt.VALOR_DESCONTO * 100 / "
               "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) end PERCENTUAL_DESCONTO,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.VALOR_IPI + PedIt.FCP_ST_VALOR + "
               "PedIt.SUBS_TRIB_VALOR - PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) ValorTotal,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.VALOR_IPI + PedIt.SUBS_TRIB_VALOR - "
               "PedIt.VALOR_DESCONTO total_caixa_ipi_ST,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + PedIt.VALOR_IPI + coalesce(PedIt.VALOR_ACRESCIMO, 0) - "
               "PedIt.VALOR_DESCONTO total_caixa_ipi,\r"
               "1e0 * PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) VALOR_TOTAL_UNITARIO,\r"
               "1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) IPI_UNITARIO,\r") +
           LkpProduto() +
           QStringLiteral(
               " LKP_PRODUTO, CodBr.CODIGO_BARRA, Un.SIGLA UNIDADE, Pro.ITENS_CAIXA ITENS, Pro.REFERENCIA, "
               "CF.CLASSIFICACAO CLASSIFICACAO, Pro.DESCRICAO Descricao, Pro.OBSERVACAO OBSERVACAO, "
               "PedIt.IBS_UF_VALOR + PedIt.IBS_MUN_VALOR IBS,\r"
               "1e0 * PedIt.QUANTIDADE / case when coalesce(Pro.ITENS_CAIXA, 0) = 0 then 1 else Pro.ITENS_CAIXA end CAIXAS,\r"
               "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO ValorTotalBruto,\r"
               "(1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0)) + "
               "1e0 * PedIt.FCP_ST_VALOR / nullif(PedIt.QUANTIDADE, 0) + 1e0 * PedIt.SUBS_TRIB_VALOR / "
               "nullif(PedIt.QUANTIDADE, 0) + 1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) VALOR_IPI_ST,\r"
               "1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0) + "
               "1e0 * coalesce(PedIt.VALOR_ACRESCIMO, 0) / nullif(PedIt.QUANTIDADE, 0) + 1e0 * PedIt.FCP_ST_VALOR / "
               "nullif(PedIt.QUANTIDADE, 0) + 1e0 * PedIt.SUBS_TRIB_VALOR / nullif(PedIt.QUANTIDADE, 0) + "
               "1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) VALOR_IPI_ST2\r"
               "from PEDIDO_ITEM PedIt\r") +
           QLatin1String(kItensJuncoes) +
           QStringLiteral("\rleft join CLASSIFICACAO_FISCAL CF on CF.ID = Pro.FK_CLASSIFICACAO_FISCAL");
}

// Numbers instalments as Parcelas does but returns a bare number, 2 rather than '2/3', and has no
// net amount. The flag again inserts the paid amount with its own comma.
QString ParcelasMod003(bool pValorPago)
{
    return QStringLiteral("select cont.FK_PEDIDO, CP.DOCUMENTO, 1 + (select count(*) from CONTA_PARCELA X where "
                          "X.FK_CONTA = CP.FK_CONTA and X.ID < CP.ID) PARC_NRO, CP.VALOR_PARCELA valor_parcela, %1"
                          "CP.FK_CONTA, CP.ID id, CP.COBRANCA_TIPO, CP.DATA_VENCIMENTO data_vencimento\r"
                          "from CONTA_PARCELA CP\r"
                          "inner join CONTA cont on cont.ID = CP.FK_CONTA\r"
                          "inner join PEDIDO Ped on Ped.ID = cont.FK_PEDIDO")
        .arg(pValorPago ? QStringLiteral("CP.VALOR_PAGO valor_pago, ") : QString());
}

namespace {

// The orders columns of the distinct variant and of the till-payment variant.
QString ColunasPedidoMod004(bool pMod005)
{
    // The text reads CadEnt, PedRep and Forn besides the aliases of JuncoesPedidoVariante, so both
    // callers add Representacao and their GerarSQL adds EntregaCadEnt.
    QString s = QStringLiteral(
        "Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, "
        "Ped.TOTAL_PRODUTO, Ped.TOTAL_ACRESCIMO, Ped.TOTAL_DESCONTO, Ped.TOTAL_IPI, Ped.TOTAL_SUBS_TRIB_VALOR, "
        "Ped.STATUS, Ped.FK_EMPRESA, Ped.FRETE_POR_CONTA, Ped.QUANTIDADE_VOLUME, Ped.SEU_NRO_PEDIDO, Ped.ESPECIE, "
        "Ped.PEDIDO_NRO_VIAS, ");
    // The till-payment variant leaves out four columns in all: this one, the two below and
    // TIPO_DESC.
    if (!pMod005)
        s += QStringLiteral("Ped.TOTAL_FCP_ST_VALOR, ");
    s += QStringLiteral("Ped.FK_VENDEDOR, Ped.FK_VENDEDOR_EXTERNO, Ped.OBSERVACAO Lkp_PedidoObs,\r");
    if (!pMod005)
        s += QStringLiteral("Ped.TOTAL_PEDIDO - Ped.TOTAL_SUBS_TRIB_VALOR TOTAL_SEM_SUBS, case when "
                            "coalesce(Ped.TOTAL_PRODUTO, 0) = 0 then 0 else Ped.TOTAL_DESCONTO * 100 / Ped.TOTAL_PRODUTO "
                            "end PERCENTUAL_DESCONTO,\r");
    s += QStringLiteral("Vend.FANTASIA LKP_VENDEDORAPELIDO, Emp.E_MAIL Lkp_EmpresaE_Mail, CCli.ID ClienteID, "
                        "Transp.RAZAO_SOCIAL Lkp_Transportadora, TranspEnd.FONE Lkp_TransportadoraFONE, "
                        "CliEnd.OBSERVACAO Lkp_ObservacaoContato, ");
    s += Pesos() + QStringLiteral(", ") + Somatorio(QStringLiteral("I.QUANTIDADE * P.CUBAGEM"), true) +
         QStringLiteral(" TOTAL_CUBAGEM, (select count(*) from PEDIDO_ITEM I inner join PRODUTO P on P.ID = "
                        "I.FK_PRODUTO where I.FK_PEDIDO = Ped.ID) QUANTIDADE_ITENS, case when Vend.CHK_VENDEDOR = 'S' "
                        "then Vend.RAZAO_SOCIAL end VENDEDOR_PEDIDO, ") +
         TotalCx1() + QStringLiteral(" TotalCx1, PedRep.FK_FORNECEDOR FK_FORNECEDOR, Forn.RAZAO_SOCIAL LKP_FORNECEDOR, ");
    s += ColunasEndereco(QStringLiteral("CadEnt"), QStringLiteral("Ent")) + QStringLiteral(",\r");
    QString c = ColunasComunsVariante();
    // The column is removed by text search, its leading comma included so the list stays well
    // formed. If the wording in ColunasComunsVariante changes, replace finds nothing and raises no
    // error, and the column comes back.
    if (pMod005)
        c.replace(QStringLiteral(", TP.DESCRICAO TIPO_DESC"), QString());
    s += c;
    return s;
}

}  // namespace

// The distinct compares whole rows, so it only drops rows equal in every column; two rows that
// differ in one column both stay.
QString PedidosMod004()
{
    return QStringLiteral("select distinct ") + ColunasPedidoMod004(false) + QStringLiteral("\rfrom PEDIDO Ped\r") +
           JuncoesPedidoVariante() + QLatin1Char('\r') + Representacao();
}

// An item with two warranties comes out of the join to PEDIDO_ITEM_GARANTIA twice, but no Gar
// column is selected, so distinct folds the copies back into one. Selecting a warranty column
// would bring the extra rows back. PedIt.ID is in the list and keeps two items with otherwise
// equal values apart.
QString ItensMod004()
{
    // For 4 units at 10 with discount 2 and no surcharge: VALORTOTAL_DESCONTO is 38,
    // PERCENTUAL_DESCITEM 5 and VALOR_UNITARIO_DESCONTO 9.5. With quantity 0 the percentage reads
    // 0 and the discounted unit price null. NRO_SERIE is looked up by product and takes the row
    // with the highest ID.
    return QStringLiteral(
               "select distinct PedIt.ID, PedIt.FK_PEDIDO, PedIt.FK_PRODUTO, PedIt.VALOR_IPI, PedIt.SUBS_TRIB_VALOR, "
               "PedIt.FCP_ST_VALOR, PedIt.FK_TABELA_PRECO, PedIt.VALOR_UNITARIO, PedIt.SEQUENCIA, "
               "PedIt.VALOR_DESCONTO valor_desconto, 1e0 * PedIt.QUANTIDADE QUANTIDADE, "
               "PedIt.VALOR_UNITARIO + PedIt.SUBS_TRIB_VALOR TOTAL_SEM_SUBS_ITEM, "
               "PedIt.VALOR_IPI + PedIt.VALOR_UNITARIO UNITARIO_COM_IPI, "
               "(PedIt.VALOR_IPI + PedIt.VALOR_UNITARIO) * PedIt.QUANTIDADE TOTAL_COM_IPI, "
               "PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO ValorTotal, CF.CLASSIFICACAO CLASSIFICACAO_FISCAL, "
               "CF.CLASSIFICACAO CLASSIFICACAO, Pro.OBSERVACAO OBSERVACAO_PRODUTO, ") +
           LkpProduto() +
           QStringLiteral(
               " LKP_PRODUTO, CodBr.CODIGO_BARRA, Un.SIGLA UNIDADE, case when Pro.ITENS_CAIXA > 0 then "
               "cast(1e0 * PedIt.QUANTIDADE / Pro.ITENS_CAIXA as D_QUANTIDADE) else 0 end QUANT_POR_CAIXA, "
               "Pro.REFERENCIA, Pro.ITENS_CAIXA ITENS, 1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO - "
               "PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) VALORTOTAL_DESCONTO, Marca.DESCRICAO MARCA, "
               "(select first 1 NS.NRO_SERIE from PRODUTO_NRO_SERIE NS where NS.FK_PRODUTO = PedIt.FK_PRODUTO order by "
               "NS.ID desc) NRO_SERIE, case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO = 0 then 0 else "
               "1e0 * PedIt.VALOR_DESCONTO * 100 / (1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) end "
               "PERCENTUAL_DESCITEM, 1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / nullif(PedIt.QUANTIDADE, 0) "
               "VALOR_UNITARIO_DESCONTO, (select first 1 C.RAZAO_SOCIAL from PRODUTO_FORNECEDOR PF inner join CADASTRO C "
               "on C.ID = PF.FK_FORNECEDOR order by PF.ID) FORNECEDOR_PRIMEIRO\r"
               "from PEDIDO_ITEM PedIt\r") +
           QLatin1String(kItensJuncoes) +
           QStringLiteral("\rleft join CLASSIFICACAO_FISCAL CF on CF.ID = Pro.FK_CLASSIFICACAO_FISCAL\r"
                          "left join PRODUTO_MARCA Marca on Marca.ID = Pro.FK_PRODUTO_MARCA\r"
                          "left join PEDIDO_ITEM_GARANTIA Gar on Gar.FK_PEDIDO_ITEM = PedIt.ID");
}

// Shares its columns with Mod004 but without distinct. The EmpEnd1 and EmpEnd2 joins come last
// because they read Emp.ID from the shared joins.
QString PedidosMod005()
{
    // LKP_TIPO_PAGAMENTO gathers the till payment types of the order into one string with list,
    // each name once: two card entries and one in cash give two names with ', ' between them. The
    // order thus stays on one row; joining CAIXA_ITEM directly would return it three times.
    // Without till entries the column is null.
    return QStringLiteral("select ") + ColunasPedidoMod004(true) +
           QStringLiteral(",\rCCli.FANTASIA Lkp_ClienteFantasia, coalesce(EmpEnd1.TIPO, '') || ' ' || "
                          "coalesce(EmpEnd1.LOGRADOURO, '') || '  ' || coalesce(cast(EmpEnd1.NUMERO as varchar(12)), '') || '   ' || "
                          "coalesce(EmpEnd1.COMPLEMENTO, '') Lkp_EmpresaEndereco2, coalesce(EmpEnd2.TIPO, '') || ' ' || "
                          "coalesce(EmpEnd2.LOGRADOURO, '') || '  ' || coalesce(cast(EmpEnd2.NUMERO as varchar(12)), '') || '   ' || "
                          "coalesce(EmpEnd2.COMPLEMENTO, '') Lkp_EmpresaEndereco3, case when coalesce(Ped.TOTAL_PRODUTO, "
                          "0) = 0 then 0 else Ped.TOTAL_DESCONTO * 100 / Ped.TOTAL_PRODUTO end PERCENTUAL_DESCONTO_TOTAL, "
                          "coalesce(Emp.SITE, '') Lkp_Site, (select list(distinct TPag.DESCRICAO, ', ') from CAIXA_ITEM Cx "
                          "inner join TIPO_PAGAMENTO TPag on TPag.ID = Cx.FK_TIPO_PAGAMENTO where Cx.FK_PEDIDO = Ped.ID) "
                          "LKP_TIPO_PAGAMENTO\r"
                          "from PEDIDO Ped\r") +
           JuncoesPedidoVariante() + QLatin1Char('\r') + Representacao() + QLatin1Char('\r') +
           Endereco(QStringLiteral("EmpEnd1"), QStringLiteral("Emp.ID"), 1) + QLatin1Char('\r') +
           Endereco(QStringLiteral("EmpEnd2"), QStringLiteral("Emp.ID"), 2);
}

// One row per item, with neither distinct nor the warranty join of Mod004. FORNECEDOR is the
// product's supplier marked PRINCIPAL 'S', the lowest ID if several are marked, and null if none
// is.
QString ItensMod005()
{
    // For 4 units at 10 with IPI 8 and discount 2: UNITARIO_COM_IPI_UNITARIO is 10 + 8 / 4 = 12,
    // TOTAL_COM_IPI2 40 + 8 = 48 and VALOR_TOTAL_DESCONTO 38. The two discount percentages agree
    // at 5 but test differently: PERCENTUAL_DESCONTO guards only against a product of 0 and reads
    // null for a null quantity, while PERCENTUAL_DESCITEM asks for more than 0 and then reads 0.
    // VALOR_UNITARIO_DESCONTO likewise reads 0 for quantity 0, where Mod004 gives null.
    return QStringLiteral(
               "select PedIt.FK_PEDIDO, PedIt.FK_PRODUTO, PedIt.VALOR_IPI, PedIt.VALOR_DESCONTO, PedIt.QUANTIDADE, "
               "PedIt.FK_TABELA_PRECO, PedIt.VALOR_UNITARIO, PedIt.SEQUENCIA, PedIt.SUBS_TRIB_VALOR, "
               "PedIt.VALOR_IPI + PedIt.VALOR_UNITARIO UNITARIO_COM_IPI, PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / "
               "nullif(PedIt.QUANTIDADE, 0) UNITARIO_COM_IPI_UNITARIO, CF.CLASSIFICACAO CLASSIFICACAO_FISCAL, "
               "Pro.OBSERVACAO OBSERVACAO_PRODUTO, case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO = 0 then 0 else "
               "1e0 * PedIt.VALOR_DESCONTO * 100 / (1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) end "
               "PERCENTUAL_DESCONTO, PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE + PedIt.VALOR_IPI TOTAL_COM_IPI2, "
               "PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE TOTAL_SEM_IPI, CF.CLASSIFICACAO CLASSIFICACAO, "
               "PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO ValorTotal, ") +
           LkpProduto() +
           QStringLiteral(
               " LKP_PRODUTO, CodBr.CODIGO_BARRA, Un.SIGLA UNIDADE, case when Pro.ITENS_CAIXA > 0 then "
               "cast(1e0 * PedIt.QUANTIDADE / Pro.ITENS_CAIXA as D_QUANTIDADE) else 0 end QUANT_POR_CAIXA, "
               "Pro.REFERENCIA, Pro.ITENS_CAIXA ITENS, 1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO - "
               "PedIt.VALOR_DESCONTO + coalesce(PedIt.VALOR_ACRESCIMO, 0) VALORTOTAL_DESCONTO, "
               "1e0 * PedIt.VALOR_UNITARIO + 1e0 * PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0) VALOR_TOTAL_UNITARIO, "
               "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO > 0 then 1e0 * PedIt.VALOR_DESCONTO * 100 / "
               "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) else 0 end PERCENTUAL_DESCITEM, case when "
               "PedIt.QUANTIDADE > 0 then 1e0 * PedIt.VALOR_UNITARIO - 1e0 * PedIt.VALOR_DESCONTO / PedIt.QUANTIDADE "
               "else 0 end VALOR_UNITARIO_DESCONTO, coalesce(PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE - "
               "PedIt.VALOR_DESCONTO, 0) VALOR_TOTAL_DESCONTO, Marca.DESCRICAO MARCA, (select first 1 C.RAZAO_SOCIAL "
               "from PRODUTO_FORNECEDOR PF inner join CADASTRO C on C.ID = PF.FK_FORNECEDOR where PF.FK_PRODUTO = "
               "PedIt.FK_PRODUTO and PF.PRINCIPAL = 'S' order by PF.ID) FORNECEDOR, (PedIt.VALOR_IPI + "
               "PedIt.VALOR_UNITARIO) * PedIt.QUANTIDADE TOTAL_COM_IPI\r"
               "from PEDIDO_ITEM PedIt\r") +
           QLatin1String(kItensJuncoes) +
           QStringLiteral("\rleft join CLASSIFICACAO_FISCAL CF on CF.ID = Pro.FK_CLASSIFICACAO_FISCAL\r"
                          "left join PRODUTO_MARCA Marca on Marca.ID = Pro.FK_PRODUTO_MARCA");
}

}  // namespace PedidoVendaImpSQL
