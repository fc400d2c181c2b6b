#!/usr/bin/env python3
"""Writes the layouts of the quote printout models (impressaopedido/layouts/OrcamentoPedidoModNNN.zrl).

The notation and the layout pieces are those of gerar-layouts-pedido-venda.py. A field the quote
data lack prints empty: it is written as an empty label ('""'), since the engine refuses an
unknown field. Each quote starts a new page with its own page numbers (models 013, 015 and 020,
which have no group of their own, and 016/021/022, which the company name grouped, break on the
quote too). The checked-in .zrl files are what runs; run this script after changing a description.
"""
import importlib.util
import os

_aqui = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('venda', os.path.join(_aqui, 'gerar-layouts-pedido-venda.py'))
V = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(V)
Banda, sub, q, num = V.Banda, V.sub, V.q, V.num
PED, ITENS = V.PED, V.ITENS
PAG, RES = 'ppDBPpln_Pagamento', 'ppDBPpln_ResumoPedido'
IT = ITENS + '.'

_item = V.item


def _item_foto(tok, x, y, w, h, regiao=None, pipeline_padrao=None):
    # @foto: the item's product picture (FOTO), a picture field of the items.
    if tok == '@foto':
        return 'imagem x=%s y=%s largura=%s altura=%s campo="FOTO" ajuste=proporcional' % (num(x), num(y), num(w), num(h))
    # A format with '#' ("#,##0.00") would read as an item name: it goes in after.
    if '|#' in tok:
        campo, fmt = tok.split('|', 1)
        return _item(campo + '|X', x, y, w, h, regiao, pipeline_padrao).replace('formato="X"', 'formato=' + q(fmt))
    return _item(tok, x, y, w, h, regiao, pipeline_padrao)


V.item = _item_foto

P_PED = 'pipeline nome="ppDBPpln_Pedido"'
P_ITENS = V.P_ITENS
P_PAG = V.P_PAG
P_RES = 'pipeline nome="ppDBPpln_ResumoPedido" mestre="ppDBPpln_Pedido" ligacao="ID=FK_PEDIDO"'
NOVA = V.NOVA
VAZIO = '""'


def rodape(texto, antes=()):
    return Banda('rodape-pagina', 4.0 * (len(antes) + 1) + 0.6, rows=list(antes) + [['"%s"' % texto]])


def padrao(n):
    return 'Layout Orcamento de Venda : %02d' % n


def relatorio(n, grupos, bandas, pipelines, paisagem=False, papel='A4', margem=6.35):
    if papel == 'Carta':
        largura = 215.9 - 2 * margem
    else:
        largura = (297 if paisagem else 210) - 2 * margem
    nome = {1: 'ppRep_OrcamentoPedido', 14: 'ppRep_OrcamentoPedido014', 22: 'ppRep_OrcamentoPedido16'}.get(
        n, 'ppRep_OrcamentoPedido%d' % n)
    out = ['zelnar-relatorio 2', 'relatorio nome=%s titulo="Orçamento de Vendas" pipeline=%s {' % (q(nome), q(PED))]
    m = num(margem)
    out.append('  pagina papel=%s%s margem-esquerda=%s margem-topo=%s margem-direita=%s margem-base=%s' % (
        q(papel), ' orientacao=paisagem' if paisagem else '', m, m, m, m))
    for p in pipelines:
        out.append('  ' + p)
    for gnome, quebra, attrs, bands in grupos:
        out.append('  grupo nome=%s quebra=%s%s {' % (q(gnome), q(quebra), attrs))
        for b in bands:
            out += b.zrl(largura, '    ')
        out.append('  }')
    for b in bandas:
        out += b.zrl(largura, '  ')
    out.append('}')
    return '\n'.join(out) + '\n'


def alt(rows, extra=1.0):
    return 4.0 * len(rows) + extra


def colunas(cab_rows, det):
    """One width per column for the caption row and the item row, so the captions sit over their values."""
    if not det or not cab_rows or len(cab_rows[-1]) != len(det):
        return None
    return {len(det): [max(V.peso(a), V.peso(b)) for a, b in zip(cab_rows[-1], det)]}


def cab(rows, pesos=None):
    return Banda('cabecalho-grupo', alt(rows), rows=rows, pesos=pesos)


def pe(rows, attrs=''):
    return Banda('rodape-grupo', alt(rows), rows=rows, attrs=attrs)


def itens(det, sumario=None, det_rows=None, altura=4.0, pesos=None):
    bandas = [Banda('detalhe', altura * len(det_rows or [det]) + 0.2, rows=det_rows or [det], pesos=pesos)]
    if sumario:
        bandas.append(sumario)
    return Banda('detalhe', 6.1, extras=[sub(ITENS, bandas)])


def resumo_rows():
    """A sub-report on the summary rows: one row per summary row."""
    return sub(RES, [Banda('detalhe', 4.2, rows=[['DESCRICAO', 'TOTAL|,0.00']])])


def simples(n, head, det, foot, pipelines=(P_PED, P_ITENS), paisagem=False, sumario=None, rod=None, bandas_extra=()):
    w = colunas(head, det)
    grupos = [('Pedido', 'ID', NOVA, [cab(head, w), foot if isinstance(foot, Banda) else pe(foot)])]
    bandas = [itens(det, sumario, pesos=w)] + list(bandas_extra) + [rod or rodape(padrao(n))]
    return relatorio(n, grupos, bandas, list(pipelines), paisagem=paisagem)


CLI_CIDADE = ['"Cidade:"', 'Lkp_ClienteCIDADE', '"UF:"', 'Lkp_ClienteUF', '"CEP:"', 'Lkp_ClienteCEP']
CLI_CNPJ = ['"CNPJ/CPF:"', 'Lkp_ClienteCNPJ_CPF', '"Inscr. Est.:"', 'Lkp_ClienteIE']
EMPRESA = [['"Dados da Empresa :"'], ['LKP_EMPRESA'], ['"Endereço:"', 'LKP_EMPRESAENDERECO'],
           ['"Cidade:"', 'LKP_EMPRESACIDADE', '"UF"', 'LKP_EMPRESAUF', '"CEP"', 'LKP_EMPRESACEP'],
           ['"CNPJ/CPF:"', 'LKP_EMPRESACNPJ_CPF', '"Inscr. Est.:"', 'LKP_EMPRESAIE']]
OBS = ['"Observação:"', '@memo:LKP_PEDIDOOBS']
PAGINAS = ['@pagina', '"/"', '@paginas']


def m1_2(n):
    if n == 1:
        det = ['CODIGO_BARRA', 'LKP_PRODUTO', 'Marca', 'UNIDADE', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
        cols = ['"Código"', '"Descrição"', '"Marca"', '"Un"', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
        topo = [['LKP_EMPRESA']]
    else:
        det = None
        cols = ['"Código"', '"Descrição"', '"Un"', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
        topo = [['@logo:ppImage1', 'LKP_EMPRESA']]
    head = topo + [['"Data:"', '@data', '"Orçamento de Venda - Nro.:"', 'NRO_PEDIDO'], ['"Hora:"', '@hora'] + PAGINAS,
                   ['"Cliente :"', 'Lkp_Cliente'], ['"Endereço:"', 'Lkp_ClienteENDERECO'], CLI_CIDADE, CLI_CNPJ,
                   ['"Fone:"', 'Lkp_ClienteFONE']]
    if n == 1:
        head += [['"Dt. de Emissão:"', 'DATA_EMISSAO', '"Valid. Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'],
                 ['"Vendedor:"', 'LKP_VENDEDOR'],
                 ['"Transportadora:"', 'LKP_TRANSPORTADORA', '"Tipo Pagamento:"', 'Lkp_FaturaPrazo'], cols]
        foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|,0.00'], ['"Desconto:"', 'TOTAL_DESCONTO|,0.00'],
                ['"Frete:"', 'TOTAL_FRETE|,0.00'], ['"Acréscimo:"', 'TOTAL_ACRESCIMO|,0.00'],
                ['"Quantidade Total de Itens:"', 'TOTAL_QUANTIDADE|,0.00', '"Total:"', 'TOTAL_PEDIDO|,0.00']] + EMPRESA + [
                ['"Fone:"', 'LKP_EMPRESAFONE'], OBS]
        return simples(1, head, det, foot)
    head += [['"Dt. de Emissão:"', 'DATA_EMISSAO', '"Vendedor:"', 'LKP_VENDEDOR'],
             ['"Valid. Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'], cols]
    foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|,0.00'], ['"Desconto"', 'TOTAL_DESCONTO|,0.00'],
            ['"Acréscimo"', 'TOTAL_ACRESCIMO|,0.00'],
            ['"Quantidade Total de Itens:"', 'TOTAL_QUANTIDADE|,0.00', '"Total:"', 'TOTAL_PEDIDO|,0.00']] + EMPRESA + [
            ['"Fone:"', 'LKP_EMPRESAFONE'], OBS]
    det_rows = [['CODIGO_BARRA', '@memo:LKP_PRODUTO', 'UNIDADE', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00'],
                ['@foto']]
    w = colunas(head, det_rows[0])
    grupos = [('Pedido', 'ID', NOVA, [cab(head, w), pe(foot)])]
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [Banda('detalhe', 16.6, rows=[det_rows[0]], pesos=w,
                                                              extras=[lambda l, ind, y: [ind + _item_foto('@foto', 0, y, 30, 12)]]),
                                                        ])])
    return relatorio(2, grupos, [detalhe, rodape(padrao(2))], [P_PED, P_ITENS])


def m3_17(n):
    det = ['@seq' if n == 3 else 'LINHA', 'FK_PRODUTO', 'CODIGO_BARRA', 'LKP_PRODUTO', 'CLASSIFICACAO', 'QUANTIDADE|,0',
           'UNIDADE', 'VALOR_UNITARIO|,0.0000' if n == 3 else 'VALOR_UNITARIO|,0.00', 'VALORMERCADORIA|,0.00',
           'SUBS_TRIB_VALOR_UNITARIO|,0.0000' if n == 3 else 'SUBS_TRIB_VALOR_UNITARIO|,0.00', 'IVA_PERCENTUAL|,0.00',
           'PERCENTUAL_DESCONTO|,0' if n == 3 else 'PERCENTUAL_DESCONTO|,0 %', 'VALOR_DESCONTO|,0.00',
           'PERIPI|,0' if n == 3 else 'PERIPI|,0 %', 'VALOR_IPI|,0.00']
    cols = ['"It"', '"ID"', '"Código"', '"Descrição"', '"NCM"', '"Quant."' if n == 3 else '"Qtd."', '"UN"', '"Vl.Unit."',
            '"Vl.Merc."', '"ST.Unit."', '"I.V.A."', '"%Desc"', '"Desc"', '"%IPI"', '"Valor IPI"' if n == 3 else '"Vl. IPI"']
    if n == 17:
        det += ['CBS_VALOR|,0.00', 'IBS|,0.00', 'ISEL_VALOR|,0.00']
        cols += ['"CBS"', '"IBS"', '"IS"']
    det.append('ValorTotalCTributos|,0.00')
    cols.append('"Vl Total"')
    logo = '@logo:ppImage23' if n == 3 else '@logo:ppImage1'
    head = [['"NOTA FISCAL:"', VAZIO, '"TIPO DO PEDIDO:"', 'DESCRICAO', '"CONFIRMAÇÃO DO PEDIDO:"', 'NRO_PEDIDO'],
            [logo, 'LKP_EMPRESA', 'Lkp_ID_Cliente', 'Lkp_Cliente'],
            ['LKP_EMPRESAENDERECO', 'LKP_EMPRESACIDADE', 'Lkp_ClienteENDERECO'],
            ['"CNPJ:"', 'Lkp_EmpresaCNPJ_CPF', 'Lkp_ClienteCEP', 'Lkp_ClienteCIDADE', 'Lkp_ClienteUF'],
            ['"FONE:"', 'LKP_EMPRESAFONE', '"CNPJ:"', 'Lkp_ClienteCNPJ_CPF', '"IE:"', 'Lkp_ClienteIE'],
            ['"Emissão:"', 'DATA_EMISSAO', '"Data de Entrega:"', 'DATA_PREVISAO'],
            ['"TRANSP...:"', 'FK_TRANSPORTADORA', 'LKP_TRANSPORTADORA', '"FRETE:"',
             'FRETE_POR_CONTA#ppDB_Frete%d' % (1027), '"REPRESENTANTE:"', 'FK_VENDEDOR', 'LKP_VENDEDOR'],
            ['"COND. PGTO:"', 'LKP_FATURAPRAZO', '"DIGITADO POR:"', VAZIO, 'LKP_USUARIO'],
            ['"ITENS COM SUBSTITUIÇÃO TRIBUTÁRIA"'], cols]
    if n == 3:
        tot = ['"TOTAIS"', VAZIO, 'TOTAL_PRODUTO_COM_DESCONTO|,0.00', 'TOTAL_SUBS_TRIB_VALOR|,0.0000',
               'TOTAL_DESCONTO|,0.00', 'TOTAL_IPI|,0.00', 'TOTAL_PEDIDO|,0.00']
    else:
        tot = ['"TOTAIS"', 'TOTAL_QUANTIDADE', 'TOTAL_PRODUTO_COM_DESCONTO|,0.00', 'TOTAL_SUBS_TRIB_VALOR|,0.0000',
               'TOTAL_DESCONTO|,0.00', 'TOTAL_IPI|,0.00', 'TOTAL_CBS|,0.00', 'TOTAL_IBS|,0.00', 'TOTAL_ISEL|,0.00',
               'TOTAL_PEDIDO|,0.00']
    rows = [tot, ['"PAGAMENTO"'], ['"Documento"', '"Total da Parcela"', '"Vencimento"']]
    foot = Banda('rodape-grupo', alt(rows), rows=rows, extras=[
        sub(PAG, [Banda('detalhe', 4.2, rows=[['DOCUMENTO', 'VALOR_PARCELA|,0.0000', 'DATA_VENCIMENTO']])])])
    topo = Banda('cabecalho-pagina', 4.6, rows=[['"Data:"', '@data', '@web', '"Pagina:"'] + PAGINAS]) if n == 3 else None
    w = colunas(head, det)
    grupos = [('Pedido', 'ID', NOVA, [cab(head, w), foot])]
    bandas = ([topo] if topo else []) + [itens(det, pesos=w), rodape(padrao(n), [OBS, ['LKP_TRANSPORTADORA']])]
    return relatorio(n, grupos, bandas, [P_PED, P_ITENS, P_PAG], paisagem=True)


def m4_18(n):
    if n == 4:
        det = ['REFERENCIA', 'LKP_PRODUTO', 'LOCAL_ESTOQUE', 'QUANT_POR_CAIXA|,0.00', 'UNIDADE', 'ITENS|,0',
               'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
        cols = ['"Referência"', '"Descrição"', '"Localização"', '"CX"', '"Un"', '"Embal."', '"Qtde."', '"Vl.Unit."',
                '"Vl. Total"']
        sum_rows = [['"SubTotal:"', PED + '.TOTAL_PRODUTO|,0.00'], ['"IPI:"', PED + '.TOTAL_IPI|,0.00'],
                    ['"Desconto:"', PED + '.TOTAL_DESCONTO|,0.00'], ['"Acréscimo:"', PED + '.TOTAL_ACRESCIMO|,0.00'],
                    ['"Total Subs. Trib.:"', PED + '.TOTAL_SUBS_TRIB_VALOR|,0.00'],
                    ['"Total Pedido:"', PED + '.TOTAL_PEDIDO|,0.00'], ['"Total Caixas:"', '@soma:QUANT_POR_CAIXA']]
        sumario = Banda('sumario', alt(sum_rows), rows=sum_rows)
        fone = ['"Fone:"', 'Lkp_ClienteFONE', '"Fax.:"', 'Lkp_ClienteFAX', '"Cel.:"', 'Lkp_ClienteCel']
        frete = 'FRETE_POR_CONTA'
    else:
        det = ['REFERENCIA', 'LKP_PRODUTO', 'LOCAL_ESTOQUE', 'QUANT_POR_CAIXA|,0', 'UNIDADE', 'ITENS|,0',
               'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'CBS_VALOR|,0.00', 'IBS|,0.00', 'VALORTOTAL|,0.00']
        cols = ['"Referência"', '"Descrição"', '"Localização"', '"CX"', '"Un"', '"Emb."', '"Qtde."', '"Vl.Unit."', '"CBS"',
                '"IBS"', '"Vl. Total"']
        sumario = Banda('sumario', 9.0, rows=[['"Total Caixas:"', '@soma:QUANT_POR_CAIXA']], extras=[resumo_rows()])
        fone = ['"Fone:"', 'Lkp_ClienteFONE', '"Cel.:"', 'Lkp_ClienteCEL']
        frete = 'FRETE_POR_CONTA#ppDB_Frete'
    head = [['@web'], ['@logo:ppImage32', 'LKP_EMPRESA'], [VAZIO, '"Nro.:"', 'NRO_PEDIDO'], PAGINAS,
            ['"Cliente :"', 'ClienteID', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO'],
            ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Data Saida/Baixa:"', 'DATA_SAIDA_ENTRADA'], CLI_CIDADE, CLI_CNPJ, fone,
            ['"E-mail:"', 'Lkp_ClienteEmail', '"Frete:"', frete],
            ['"Contato:"', 'CONTATO', '"Forma Pagto. :"', 'Lkp_FaturaPrazo', '"Nro. Nota:"', VAZIO], cols]
    foot = [['"Vendedor:"', 'LKP_VENDEDOR'], ['"Vendedor Ext.:"', 'LKP_VENDEDOR_EXTERNO'],
            ['"Transportadora:"', 'Lkp_Transportadora', '"Fone:"', 'Lkp_TransportadoraFONE'],
            ['"Total Peso Liquido:"', IT + 'TOTAL_PESOLIQUIDO|,0.00'], ['"Total Peso Bruto:"', IT + 'TOTAL_PESO|,0.00'], OBS]
    pipes = [P_PED, P_ITENS] + ([P_RES] if n == 18 else [])
    return simples(n, head, det, foot, pipelines=pipes, sumario=sumario)


def m5():
    det = ['CODIGO_BARRA', 'LKP_PRODUTO', 'Marca', 'UNIDADE', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    head = [['LKP_EMPRESAFAN'], ['"Data:"', '@data'], ['"Hora:"', '@hora', '"Orçamento de Venda - Nro.:"', 'NRO_PEDIDO'] + PAGINAS,
            ['"Cliente :"', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO', '@hora'],
            ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Bairro:"', 'Lkp_ClienteBAIRRO'], CLI_CIDADE,
            CLI_CNPJ + ['"Forma Pagto. :"', 'Lkp_FaturaPrazo'], ['"Fone:"', 'Lkp_ClienteFONE', '"Fax.:"', 'Lkp_ClienteFAX'],
            ['"Contato:"', VAZIO],
            ['"Código"', '"Descrição"', '"Marca"', '"Un"', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']]
    foot = [['"SubTotal:"', 'TOTAL_PRODUTO|,0.00'], ['"IPI:"', 'TOTAL_IPI|,0.00'], ['"Desconto:"', 'TOTAL_DESCONTO|,0.00'],
            ['"Acréscimo:"', 'TOTAL_ACRESCIMO|,0.00'], ['"Total Subs. Trib.:"', 'TOTAL_SUBS_TRIB_VALOR|,0.00'],
            ['"Quantidade Total de Itens:"', 'TOTAL_QUANTIDADE|,0.00', '"Total Pedido:"', 'TOTAL_PEDIDO|,0.00']] + EMPRESA + [
            ['"Fone:"', 'LKP_EMPRESAFONE', '"Celular.:"', 'LKP_EMPRESACEL'], ['"Vendedor:"', 'LKP_VENDEDOR'],
            ['"Site:"', 'Lkp_Site'], OBS]
    return simples(5, head, det, foot)


def m6_10(n):
    if n == 6:
        det = ['CODIGO_BARRA', 'REFERENCIA', 'LKP_PRODUTO', 'UNIDADE', 'ITENS', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00',
               'VALORTOTAL|,0.00']
        cols = ['"Código"', '"Referência"', '"Descrição"', '"Unid."', '"Embal."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
        logo = '@logo:ppImage15'
    else:
        det = ['FK_PRODUTO', 'REFERENCIA', 'LKP_PRODUTO', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
        cols = ['"Código"', '"Referência"', '"Descrição"', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
        logo = '@logo:ppImage4'
    head = [['@web'], ['Lkp_Empresafan'], ['"Endereço:"', 'Lkp_EmpresaENDERECO'], [logo], ['"Cidade:"', 'Lkp_EmpresaCIDADE'],
            ['"Fone:"', 'Lkp_EmpresaFONE'], ['"Data:"', '@data', '"EMail :"', 'Lkp_EmpresaE_Mail', '"ID:"', 'ID'],
            ['"Hora:"', '@hora', VAZIO, '"Nro.:"', 'NRO_PEDIDO'] + PAGINAS,
            ['"Cliente :"', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO'],
            ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Bairro:"', 'Lkp_ClienteBAIRRO'], CLI_CIDADE, CLI_CNPJ,
            ['"Fone:"', 'Lkp_ClienteFONE', '"Forma Pagto. :"', 'Lkp_FaturaPrazo'], ['"Contato:"', VAZIO], cols]
    foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|,0.00'], ['"Desconto"', 'TOTAL_DESCONTO|,0.00'],
            ['"Total:"', 'TOTAL_PEDIDO|,0.00'], OBS, ['"Vendedor:"', 'LKP_VENDEDOR']]
    return simples(n, head, det, foot)


def cabecalho_empresa(email, emissao, logo=None, id_oculto=False):
    """The company header of models 007, 011, 012, 016, 021 and 022."""
    rows = [['@web']]
    rows.append([logo, 'Lkp_Empresa'] if logo else ['Lkp_Empresa'])
    rows.append(['Lkp_Empresafan'])
    rows.append(['"CNPJ:"', 'Lkp_EmpresaCNPJ_CPF', '"Inscriçao Estadual:"', 'Lkp_EmpresaIE', '"%s"' % emissao,
                 IT + 'DATA_EMISSAO'])
    rows.append(['"End:"', 'Lkp_EmpresaEndereco2'])
    rows.append(['"Fone:"', 'Lkp_EmpresaFONE', '"%s"' % email, 'Lkp_Emp_EMAIL'])
    rows.append(['"Data:"', '@data', '"Hora:"', '@hora', '"Orçamento de Venda - Nro.:"', 'NRO_PEDIDO'] + PAGINAS)
    return rows


def cliente_bloco(mail):
    return [['"Cliente :"', 'Lkp_Cliente', '"CNPJ/CPF:"', 'Lkp_ClienteCNPJ_CPF'],
            ['"Endereço:"', 'Lkp_ClienteENDERECO'] + CLI_CIDADE, ['"Fone:"', 'Lkp_ClienteFONE', '"%s"' % mail, 'Lkp_Email']]


def m7():
    det = ['NRO_FABRICANTE', 'LKP_PRODUTO', 'MARCA', 'UNIDADE', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    head = [['@web'], ['Lkp_Empresafan'], ['"End:"', 'Lkp_EmpresaEndereco2'], ['"Fone:"', 'Lkp_EmpresaFONE', '"EMail :"', 'Lkp_Emp_EMAIL'],
            ['"Data:"', '@data', '"Hora:"', '@hora', '"Orçamento de Venda - Nro.:"', 'NRO_PEDIDO'] + PAGINAS] + cliente_bloco('E Mail:') + [
            ['"Código"', '"Descrição"', '"Marca."', '"Unid."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']]
    foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|$,0.00', '"Desconto"', 'TOTAL_DESCONTO|$,0.00', '"Total:"', 'TOTAL_PEDIDO|$,0.00'],
            ['"Valid. Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'], OBS]
    return simples(7, head, det, foot)


def m8():
    det_rows = [['CODIGO_BARRA', 'LKP_PRODUTO', '@foto', 'QUANTIDADE', 'UNIDADE', 'VALOR_UNITARIO|,0.00', 'ValorTotal|,0.00'],
                ['@memo:OBSERVACAO_PRODUTO']]
    head = [['@web'], ['@logo:ppImage3'], ['"COTAÇÃO DE VENDAS - Nro:"', 'NRO_PEDIDO'],
            ['"Emissão: "', '@data', '"Validade Cotação: "', 'ORCAMENTO_PRAZO_VALIDADE'],
            ['"Cliente :"', 'LKP_ID_CLIENTE', '"-"', 'LKP_CLIENTE'],
            ['"Cód. Barras"', '"Equipamento"', '"Qtde"', '"Unid"', '"Valor Unitario"', '"Valor Total"']]
    foot = [['"Total Produto:"', 'TOTAL_PRODUTO|,0.00'], ['"Total Desconto:"', 'TOTAL_DESCONTO|,0.00'],
            ['"Total Geral:"', 'TOTAL_PEDIDO|,0.00'], ['"Observação:"', '@memo:LKP_PEDIDOOBS#DBMem_Observacao'],
            [], ['"Vendedor:"', 'LKP_VENDEDOR#DBLbl_Vendedor'],
            ['"Fone: "', 'LKP_VENDEDOR_FONE', '"Celular:"', 'LKP_VENDEDOR_CELULAR'],
            ['"E-Mail:"', 'LKP_VENDEDOR_EMAIL', '"Nextel:"', 'LKP_VENDEDOR_NEXTEL'], ['"Prazo: "', 'LKP_FATURAPRAZO']]
    w = colunas(head, det_rows[0])
    grupos = [('Pedido', 'ID', NOVA, [cab(head, w), pe(foot)])]
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [
        Banda('detalhe', 8.4, rows=[det_rows[0]], pesos=w,
              extras=[lambda l, ind, y: V.linhas([det_rows[1]], l, y)[0] and [ind + i for i in V.linhas([det_rows[1]], l, y)[0]]])])])
    return relatorio(8, grupos, [detalhe, rodape('Layout Orçamento de Venda: 08')], [P_PED, P_ITENS], margem=10)


def m9():
    det = ['@seq', 'REFERENCIA', 'CODIGO_BARRA', 'CLASSIFICACAO', 'LKP_PRODUTO', VAZIO, 'QUANTIDADE|,0', 'UNIDADE',
           'ValorVendaBruto|,0.00', 'TABELA_PRECO', VAZIO, 'PERIPI|,0', 'ValorFinal|,0.00', 'ValorFinalTotal|,0.00',
           'SUBS_TRIB_VALOR_UNITARIO|,0.00']
    head = [['@web'], ['@logo:ppImage66', 'DESCRICAO', '"Usuário:"', 'LKP_USUARIO', '"Data:"', '@data', '@hora'],
            [VAZIO] + PAGINAS, ['"Válido por 7 dias"'],
            ['"Pedido:"', 'NRO_PEDIDO', '"Pedido Cliente:"', 'SEU_NRO_PEDIDO', '"Emissão:"', 'DATA_EMISSAO', '"Vendedor:"', 'LKP_VENDEDOR'],
            ['"Cliente:"', 'ClienteID', 'Lkp_Cliente', '"Fantasia:"', 'Lkp_ClienteFantasia', '"Cnpj:"', 'Lkp_ClienteCNPJ_CPF',
             '"IE:"', 'Lkp_ClienteIE'],
            ['"Endereço:"', 'Lkp_ClienteENDERECO', 'Lkp_ClienteBairro'] + CLI_CIDADE,
            ['"Telefone:"', 'Lkp_ClienteFONE', '"Fax:"', 'Lkp_ClienteFax', '"Email:"', 'Lkp_ClienteEmail'],
            ['"End. Entrega:"', 'Lkp_ClienteEnderecoEntrega', '"Transport.:"', 'LKP_TRANSPORTADORA'],
            ['"PRAZO DE PAGAMENTO:"', 'LKP_FATURAPRAZO', '"FORMA DE PAGAMENTO:"', VAZIO, '"TOTAL FINAL:"', 'TOTAL_PEDIDO|,0.00',
             '"TOTAL DE ICMS ST:"', 'TOTAL_SUBS_TRIB_VALOR|,0.00'],
            ['"OBS:"', 'Lkp_PedidoObs'],
            ['"Código"', '"EAN"', '"NCM"', '"Descrição dos Produtos"', '"Embalagem"', '"Qtde"', '"UN"', '"PV Bruto"', '"Descontos"',
             '"VP Liq"', '"IPI"', '"Preço"', '"Total"', '"ST Unit"']]
    rod = rodape('Layout Orçamento de Venda : 09', [['LKP_EMPRESA', 'LKP_EMPRESAENDERECO', '"Tel:"', 'LKP_EMPRESAFONE', '"CNPJ"',
                                                     'Lkp_EmpresaCNPJ_CPF', '"IE"', 'Lkp_EmpresaIE', 'Lkp_EmpresaE_Mail']])
    return simples(9, head, det, Banda('rodape-grupo', 1.0), paisagem=True, rod=rod)


def m11_12(n):
    det = ['REFERENCIA', 'LKP_PRODUTO', 'UNIDADE', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    if n == 11:
        head = cabecalho_empresa('E-Mail :', 'Data de Emissão:') + cliente_bloco('E-Mail:')
        foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|$,0.00'], ['"Desconto:"', 'TOTAL_DESCONTO|$,0.00'],
                ['"Total:"', 'TOTAL_PEDIDO|$,0.00']]
    else:
        head = cabecalho_empresa('EMail :', 'Data de Emissao:') + cliente_bloco('E Mail:')
        foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|$,0.00', '"Desconto:"', 'TOTAL_DESCONTO|$,0.00', '"Total:"',
                 'TOTAL_PEDIDO|$,0.00']]
    head.append(['"Referência"', '"Descrição"', '"Unid."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"'])
    foot += [['"Valid. Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'], OBS]
    return simples(n, head, det, foot)


def m13():
    topo_rows = [['@logo:ppImgBanner'], PAGINAS, ['""#ppLabel1'], ['"Orçamento"', '"Nº :"', 'NRO_PEDIDO'],
                 ['"Cliente:"', 'Lkp_Cliente'], ['"Endereço"', 'Lkp_ClienteTipLog'], ['"Bairro:"', 'Lkp_ClienteBAIRRO'],
                 ['"CNPJ:"', 'Lkp_ClienteCNPJ_CPF', '"Nº:"', 'Lkp_ClienteNUMERO'], ['"Inscr:"', 'Lkp_ClienteIE', '"CEP:"', 'Lkp_ClienteCEP'],
                 ['"Produto"', '"Qtde"', '"Valor Unitário"', '"Valor Total"']]
    det = ['LKP_PRODUTO', 'QUANTIDADE', 'VALOR_UNITARIO|#,##0.00', 'VALORTOTAL|#,##0.00']
    w = colunas(topo_rows, det)
    topo = Banda('cabecalho-pagina', alt(topo_rows), rows=topo_rows, pesos=w)
    sumario = Banda('sumario', 4.6, rows=[['"Total :"', '@soma:VALORTOTAL|#,##0.00']])
    rod = rodape(padrao(13), [['"Dados Adicionais:"'], ['"Validade do Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'],
                              ['"Prazo de Entrega:"', 'DATA_PREVISAO'], ['"Condições de Pagamento:"', 'Lkp_FaturaPrazo']])
    grupos = [('Pedido', 'ID', NOVA, [Banda('cabecalho-grupo', 0.5)])]
    return relatorio(13, grupos, [topo, itens(det, sumario, pesos=w), rod], [P_PED, P_ITENS], papel='Carta')


def m14():
    det = ['FK_PRODUTO', 'CODIGO_BARRA', 'REFERENCIA', 'LKP_PRODUTO', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    sum_rows = [['"Total:"', '@soma:VALORTOTAL|,0.00'], ['"Desconto:"', PED + '.TOTAL_DESCONTO|,0.00'],
                ['"Acrescimo:"', PED + '.TOTAL_ACRESCIMO|,0.00'], ['"Total geral:"', PED + '.TOTAL_PEDIDO|,0.00']]
    head = [['@data', '@hora'] + PAGINAS + ['@web'], ['@logo:ppImg_LogoMod103', 'LKP_EMPRESAENDERECO'],
            ['Lkp_EmpresaBairro'], ['LKP_EMPRESACIDADE', 'LKP_EMPRESAUF'], ['"FONE:"', 'LKP_EMPRESAFONE'],
            ['"CNPJ:"', 'Lkp_EmpresaCNPJ_CPF'], ['"IE:"', 'Lkp_EmpresaIE'], ['@memo:LKP_EMPRESA', '"E-Mail:"', 'Lkp_EmpresaE_Mail'],
            ['Lkp_Site'], ['"ORÇAMENTO:"', 'NRO_PEDIDO', '"Data de orçamento:"', 'DATA_EMISSAO'],
            ['"Previsão de entrega:"', 'DATA_PREVISAO'],
            ['"Informações do Cliente"', '"Validade do Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'],
            ['"CNPJ/CPF:"', 'Lkp_ClienteCNPJ_CPF', '"Inscr. Est.:"', 'Lkp_ClienteIE'],
            ['"Razão Social:"', 'Lkp_Cliente', '"Fone:"', 'Lkp_ClienteFONE'],
            ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Fax.:"', 'Lkp_ClienteFAX'],
            ['"Bairro:"', 'Lkp_ClienteBAIRRO', '"CEP:"', 'Lkp_ClienteCEP'], ['"Cidade:"', 'Lkp_ClienteCidade', '"UF:"', 'Lkp_ClienteUF'],
            ['"País:"', 'Lkp_ClientePais'], ['"E-mail:"', 'Lkp_ClienteEmail'], ['"Condição pagamento:  "', 'Lkp_FaturaPrazo'],
            ['"Observações:"', '@memo:Lkp_PedidoObs'],
            ['"Código"', '"Cod. Barras"', '"Ref."', '"Descrição"', '"Qtde."', '"Val. Unit."', '"Total R$"']]
    termos = ('OBSERVAÇÕES:\\n\\nPREÇOS EM REAIS. FRETE, SEGURO E MONTAGEM INCLUSOS, DESLOCAMENTO DO TÉCNICO NÃO INCLUSO\\n'
              'GARANTIA - CONFORME OS TERMOS DESCRITOS NO CERTIFICADO DE GARANTIA DE CADA PRODUTO')
    rod = Banda('rodape-pagina', 21.0, rows=[['"Layout Orçamento : 14"']],
                extras=[lambda largura, ind, y: [ind + 'memo x=0 y=%s largura=%s altura=16 texto="%s" tamanho=7' % (
                    num(y), num(largura), termos)]])
    return simples(14, head, det, Banda('rodape-grupo', 1.0), pipelines=[P_PED, P_ITENS, P_PAG],
                   sumario=Banda('sumario', alt(sum_rows), rows=sum_rows), rod=rod)


def m15_20(n):
    cols = ['"Cód. Int."', '"Qtde"', '"Unid"', '"Descrição"']
    det = ['CODIGO_BARRA', 'QUANTIDADE', 'UNIDADE', 'LKP_PRODUTO', 'VALOR_UNITARIO|,0.00']
    if n == 15:
        cols += ['"Valor Unitario"', '"Valor Total"']
        geral = [['"Condições Gerais"'], ['"Condição de Pagamento:"', PED + '.Lkp_FaturaPrazo', '"Total Itens:"',
                                          PED + '.TOTAL_PRODUTO|,0.00'],
                 ['"Seu Nro do Pedido:"', PED + '.SEU_NRO_PEDIDO', '"Total ST:"', PED + '.TOTAL_SUBS_TRIB_VALOR|,0.00'],
                 ['"Transporte:"', PED + '.LKP_TRANSPORTADORA', PED + '.Lkp_TransportadoraFONE', '"Total IPI:"',
                  PED + '.TOTAL_IPI|,0.00']]
    else:
        cols += ['"Vl. Unitário"', '"CBS"', '"IBS"', '"IS"', '"Valor Total"']
        det += ['CBS_VALOR|,0.00', 'IBS|,0.00', 'ISEL_VALOR|,0.00']
        geral = [['"Condições Gerais"'], ['"Condição de Pagamento:"', PED + '.Lkp_FaturaPrazo', '"Tt Itens: "',
                                          PED + '.TOTAL_PRODUTO|,0.00', '"Tt CBS:"', PED + '.TOTAL_CBS|,0.00'],
                 ['"Seu Nro do Pedido:"', PED + '.SEU_NRO_PEDIDO', '"Tt ST:"', PED + '.TOTAL_SUBS_TRIB_VALOR|,0.00',
                  '"Tt IBS: "', PED + '.TOTAL_IBS|,0.00'],
                 ['"Transporte:"', PED + '.LKP_TRANSPORTADORA', PED + '.Lkp_TransportadoraFONE'],
                 ['"Tt IPI:"', PED + '.TOTAL_IPI|,0.00', '"Tt IS:"', PED + '.TOTAL_ISEL|,0.00']]
    det.append('ValorTotal|,0.00')
    geral += [['"Total Pedido:"', PED + '.TOTAL_PEDIDO|,0.00'], ['"Separado por:"', '"Data: _____/_____/_____"'],
              ['"Conferente:"', '"Entregue por:"']]
    titulo = [[PED + '.DESCRICAO', '"Nro:"', PED + '.NRO_PEDIDO', '"Vend:"', PED + '.LKP_VENDEDOR'],
              ['@data', '@hora', '"Dt. Em. :"', PED + '.DATA_EMISSAO'], ['"Cliente"'], [PED + '.LKP_CLIENTE'],
              [PED + '.Lkp_ClienteEndereco'], ['"CEP:"', PED + '.Lkp_ClienteCEP', PED + '.Lkp_ClienteCidade', PED + '.Lkp_ClienteUF'],
              ['"Produtos"'], cols]

    w = colunas(titulo, det)

    def copia():
        return sub(ITENS, [Banda('titulo', alt(titulo), rows=titulo, pesos=w), Banda('detalhe', 4.2, rows=[det], pesos=w),
                           Banda('sumario', alt(geral), rows=geral)])
    # One copy in the quote's header and one in its footer: each quote twice, one after the other.
    grupos = [('Pedido', 'ID', NOVA, [Banda('cabecalho-grupo', 6.1, extras=[copia()]),
                                      Banda('rodape-grupo', 12.1, rows=[[]], extras=[copia()])])]
    return relatorio(n, grupos, [], [P_PED, P_ITENS], margem=10)


def m16_21_22(n):
    det = ['SEQUENCIA', 'FK_PRODUTO', 'NRO_FABRICANTE', 'LKP_PRODUTO', 'CLASSIFICACAO', 'MARCA', 'UNIDADE', 'QUANTIDADE']
    cols = ['"Seq."' if n != 21 else '"It"', '"Código"', '"Ref. Fabri."' if n != 21 else '"Ref."', '"Descrição"', '"NCM"', '"Marca"',
            '"Un."', '"Qtde."']
    if n == 22:
        det += ['SUBS_TRIB_VALOR|,0.00', 'VALOR_IPI|,0.00']
        cols += ['"ST"', '"IPI"']
    det.append('VALOR_UNITARIO|,0.00')
    cols.append('"Vl.Unit."')
    if n == 21:
        det += ['CBS_VALOR|,0.00', 'IBS|,0.00', 'ISEL_VALOR|,0.00']
        cols += ['"CBS"', '"IBS"', '"IS"']
    det.append('VALORTOTAL|,0.00')
    cols.append('"Vl. Total"')
    frete = {16: 'FRETE_POR_CONTA#ppDB_Frete37', 21: 'FRETE_POR_CONTA#ppDB_Frete32', 22: 'FRETE_POR_CONTA#ppDB_Frete37'}[n]
    head = cabecalho_empresa('EMail :', 'Data de Emissao:', logo='@logo:ppImg_LogoMod103') + cliente_bloco('E Mail:') + [
        ['"Prazo de Entrega:"', 'DATA_PREVISAO', '"Forma Pagto. :"', 'Lkp_FaturaPrazo'],
        ['"Transportadora:"', 'LKP_TRANSPORTADORA', '"Frete:"', frete], cols]
    if n == 21:
        foot = [['"Valid. Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'], OBS]
        sumario = Banda('sumario', 4.6, extras=[resumo_rows()])
        return simples(n, head, det, foot, pipelines=[P_PED, P_ITENS, P_RES], sumario=sumario)
    foot = [['"Total Produtos :"', 'TOTAL_PRODUTO|$,0.00'], ['"Frete:"', 'TOTAL_FRETE|$,0.00'],
            ['"Seguro:"', 'TOTAL_SEGURO|$,0.00'], ['"Subst. Trib:"', 'TOTAL_SUBS_TRIB_VALOR|$,0.00']]
    if n == 22:
        foot.append(['"IPI:"', 'TOTAL_IPI|$,0.00'])
    foot += [['"Total:"', 'TOTAL_PEDIDO|$,0.00'], ['"Valid. Orçamento:"', 'ORCAMENTO_PRAZO_VALIDADE'], OBS]
    return simples(n, head, det, foot, paisagem=(n == 22))


def m19():
    det = ['CODIGO_BARRA', 'LKP_PRODUTO', 'Marca', 'UNIDADE', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'CBS_VALOR|,0.00',
           'IBS|,0.00', 'ISEL_VALOR|,0.00', 'VALORTOTAL|,0.00']
    topo_rows = [['LKP_EMPRESAFAN'], ['"Data:"', '@data'],
                 ['"Hora:"', '@hora', '"Orçamento de Venda - Nro.:"', 'NRO_PEDIDO'] + PAGINAS,
                 ['"Cliente :"', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO', '@hora'],
                 ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Bairro:"', 'Lkp_ClienteBAIRRO'], CLI_CIDADE,
                 CLI_CNPJ + ['"Forma Pagto. :"', 'Lkp_FaturaPrazo'], ['"Fone:"', 'Lkp_ClienteFONE'], ['"Contato:"', 'Contato'],
                 ['"Código"', '"Descrição"', '"Marca"', '"Un"', '"Qtde."', '"Vl.Unit."', '"CBS"', '"IBS"', '"IS"', '"Vl. Total"']]
    # The page header reads the quote being printed: it sits in the quote's group header.
    sumario = Banda('sumario', 9.0, rows=[['"Quantidade Total de Itens:"', PED + '.TOTAL_QUANTIDADE|,0.00']],
                    extras=[resumo_rows()])
    foot = EMPRESA[:1] + [['LKP_EMPRESA'], ['"Endereço:"', 'LKP_EMPRESAENDERECO']] + EMPRESA[3:] + [
        ['"Fone:"', 'LKP_EMPRESAFONE', '"Celular.:"', 'LKP_EMPRESACEL'], ['"Vendedor:"', 'LKP_VENDEDOR'],
        ['"Site:"', 'Lkp_Site'], OBS]
    return simples(19, topo_rows, det, foot, pipelines=[P_PED, P_ITENS, P_RES], sumario=sumario,
                   rod=rodape('Layout Orçamento de Venda : 19'))


def main():
    pasta = os.path.join(_aqui, '..', 'impressaopedido', 'layouts')
    textos = {1: m1_2(1), 2: m1_2(2), 3: m3_17(3), 4: m4_18(4), 5: m5(), 6: m6_10(6), 7: m7(), 8: m8(), 9: m9(),
              10: m6_10(10), 11: m11_12(11), 12: m11_12(12), 13: m13(), 14: m14(), 15: m15_20(15), 16: m16_21_22(16),
              17: m3_17(17), 18: m4_18(18), 19: m19(), 20: m15_20(20), 21: m16_21_22(21), 22: m16_21_22(22)}
    for n, t in textos.items():
        with open(os.path.join(pasta, 'OrcamentoPedidoMod%03d.zrl' % n), 'w', encoding='utf-8', newline='\n') as f:
            f.write(t)


if __name__ == '__main__':
    main()
