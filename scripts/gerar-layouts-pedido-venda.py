#!/usr/bin/env python3
"""Writes the layouts of the sales-order printout models (impressaopedido/layouts/).

Each model is described as its bands, each band as rows of tokens, top to bottom:
  "Texto"            a fixed label            CAMPO           a field of the band's pipeline
  CAMPO|,0.00        a field with its format  Pipeline.CAMPO  a field of another pipeline
  tok#nome           names the item           @logo:nome      the logo image
  @data @hora        print date and time      @pagina @paginas  page number and count
  @titulo            the order-kind title     @cancelado      the "CANCELADO" label
  @seq               the item's number        @web            the maker's web address
  @frete             the freight field        @tabela         the price tables of the order
  @memo:CAMPO        a stretching memo        @soma:CAMPO|fmt a sum over the band's rows
Positions and sizes are this script's: items share the row's width by weight. The checked-in
.zrl files are what runs; run this script after changing a description here.
"""
import os
import re

PASTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'impressaopedido', 'layouts')
ALT = 4.0  # row height, mm
PED = 'ppDBPpln_Pedido'
ITENS = 'ppDBPpln_PedidoItem'


def q(t):
    return '"' + t.replace('\\', '\\\\').replace('"', '\\"') + '"'


def num(v):
    s = ('%.3f' % v).rstrip('0').rstrip('.')
    return s if s else '0'


def peso(tok):
    base = tok.split('#')[0]
    if base.startswith('"'):
        return max(len(base) - 2, 3) * 1.0 + 1
    if base.startswith('@logo'):
        return 30
    if base in ('@data', '@hora'):
        return 12
    if base in ('@pagina', '@paginas', '@seq'):
        return 5
    if base == '@titulo':
        return 35
    if base.startswith('@memo'):
        return 120
    if '|' in base:
        return 14
    return 22


def item(tok, x, y, w, h, regiao=None, pipeline_padrao=None):
    nome = None
    if '#' in tok:
        tok, nome = tok.split('#', 1)
    fmt = None
    if '|' in tok and not tok.startswith('"'):
        tok, fmt = tok.split('|', 1)
    p = ['x=%s' % num(x), 'y=%s' % num(y), 'largura=%s' % num(w), 'altura=%s' % num(h)]
    extra = []
    kind = 'texto'
    if tok.startswith('"'):
        extra.append('texto=' + tok)
        extra.append('negrito=sim')
    elif tok.startswith('@logo:'):
        kind = 'imagem'
        nome = tok.split(':', 1)[1]
        extra.append('ajuste=proporcional')
    elif tok == '@data':
        extra += ['expressao="DATA"', 'formato="dd/mm/yyyy"']
    elif tok == '@hora':
        extra += ['expressao="HORA"', 'formato="hh:mm:ss"']
    elif tok == '@pagina':
        extra += ['expressao="PAGINA"']
    elif tok == '@paginas':
        extra += ['expressao="\'\' + PAGINAS"']
    elif tok == '@titulo':
        nome = nome or 'ppLbl_TipoPedido'
        extra += ['texto=""', 'negrito=sim', 'tamanho=10']
    elif tok == '@cancelado':
        nome = nome or 'ppLbl_Cancelado'
        extra += ['texto="CANCELADO"', 'negrito=sim', 'tamanho=10', 'cor=#c00000']
    elif tok == '@seq':
        nome = nome or 'ppLbl_Sequencia'
        extra += ['texto=""']
    elif tok == '@web':
        extra += ['texto="www.zelnar.com.br"']
    elif tok == '@frete':
        nome = nome or 'ppDB_Frete'
        extra += ['campo="FRETE_POR_CONTA"', 'pipeline=' + q(PED)]
    elif tok == '@tabela':
        # The engine refuses a field its data lack: the handler fills a plain label instead.
        nome = nome or 'ppLbl_TabelaPreco'
        extra += ['texto=""']
    elif tok.startswith('@memo:'):
        kind = 'memo'
        extra += ['campo=' + q(tok.split(':', 1)[1])]
    elif tok.startswith('@soma:'):
        extra += ['expressao=' + q('SOMA(%s)' % tok.split(':', 1)[1])]
    else:
        if '.' in tok:
            pl, campo = tok.split('.', 1)
            extra += ['campo=' + q(campo), 'pipeline=' + q(pl)]
        else:
            extra.append('campo=' + q(tok))
    if fmt:
        extra += ['formato=' + q(fmt), 'alinhamento=direita']
    if kind in ('texto', 'memo'):
        extra.append('tamanho=7' if not any(e.startswith('tamanho') for e in extra) else '')
    s = kind
    if nome:
        s += ' nome=' + q(nome)
    s += ' ' + ' '.join(p)
    if regiao:
        s += ' regiao=' + q(regiao)
    s += ' ' + ' '.join(e for e in extra if e)
    return s.strip()


def linhas(rows, largura, y0=0.0, pesos=None, regiao=None, alt=ALT):
    out = []
    y = y0
    for k, r in enumerate(rows):
        # Column weights serve the band's last row: the captions over a table, or its cells.
        ws = pesos.get(len(r)) if pesos and k == len(rows) - 1 else None
        ws = ws or [peso(t) for t in r]
        tot = sum(ws)
        x = 0.0
        for t, w in zip(r, ws):
            wl = largura * w / tot
            out.append(item(t, x, y, wl - 0.5, alt, regiao))
            x += wl
        y += alt
    return out, y


class Banda:
    def __init__(self, tipo, altura, rows=(), pesos=None, extras=(), attrs=''):
        self.tipo, self.altura, self.rows, self.pesos, self.extras, self.attrs = tipo, altura, rows, pesos, extras, attrs

    def zrl(self, largura, ind):
        its, y = linhas(self.rows, largura, 0.3, self.pesos)
        lines = [ind + 'banda tipo=%s altura=%s%s {' % (self.tipo, num(self.altura), self.attrs)]
        for i in its:
            lines.append(ind + '  ' + i)
        for e in self.extras:
            lines += e(largura, ind + '  ', y)
        lines.append(ind + '}')
        return lines


def sub(pipeline, bandas, altura=4.0):
    def f(largura, ind, y):
        out = [ind + 'subrelatorio x=0 y=%s largura=%s altura=%s pipeline=%s {' % (num(y), num(largura), num(altura), q(pipeline))]
        for b in bandas:
            out += b.zrl(largura, ind + '  ')
        out.append(ind + '}')
        return out
    return f


def regioes(defs, largura):
    """defs: list of (name, top, visible, rows)."""
    def f(_l, ind, _y):
        out = []
        for nome, top, vis, rows in defs:
            h = max(len(rows), 1) * ALT + 0.5
            out.append(ind + 'regiao nome=%s x=0 y=%s largura=%s altura=%s%s' % (q(nome), num(top), num(largura), num(h), '' if vis else ' visivel=nao'))
            its, _ = linhas(rows, largura, top, regiao=nome)
            out += [ind + i for i in its]
        return out
    return f


def rodape_modelo(n):
    return Banda('rodape-pagina', 4.0, rows=[['"Layout Pedido de Venda : %d"' % n]])


def relatorio(n, grupos, bandas, pipelines, paisagem=False):
    largura = 277 if paisagem else 190
    nome = 'ppRep_Pedido' if n == 1 else 'ppRep_Pedido%d' % n
    out = ['zelnar-relatorio 2', 'relatorio nome=%s titulo="Pedidos de Vendas" pipeline=%s {' % (q(nome), q(PED))]
    pag = '  pagina papel="A4"%s margem-esquerda=6.35 margem-topo=6.35 margem-direita=6.35 margem-base=6.35' % (
        ' orientacao=paisagem' if paisagem else '')
    out.append(pag)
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


P_PED = 'pipeline nome="ppDBPpln_Pedido"'
P_ITENS = 'pipeline nome="ppDBPpln_PedidoItem" mestre="ppDBPpln_Pedido" ligacao="ID=FK_PEDIDO"'
P_PAG = 'pipeline nome="ppDBPpln_Pagamento" mestre="ppDBPpln_Pedido" ligacao="ID=FK_PEDIDO"'
# Each order lists only the returns against it.
P_TROCAS = 'pipeline nome="ppDBPpln_TrocaDevolucoes" mestre="ppDBPpln_Pedido" ligacao="ID=FK_PEDIDO_DESTINO"'
NOVA = ' nova-pagina=sim reinicia-paginas=sim'

WEB = ['@web']
CLIENTE = ['"Cliente :"', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO']
ENDERECO = ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Bairro:"', 'Lkp_ClienteBAIRRO']
CIDADE = ['"Cidade:"', 'Lkp_ClienteCIDADE', '"UF:"', 'Lkp_ClienteUF', '"CEP:"', 'Lkp_ClienteCEP']
CNPJ = ['"CNPJ/CPF:"', 'Lkp_ClienteCNPJ_CPF', '"Inscr. Est.:"', 'Lkp_ClienteIE']
HORA = ['"Hora:"', '@hora', '@pagina', '"/"', '@paginas']
OBS = ['"Observação:"', '@memo:LKP_PEDIDOOBS']
PARC = ['"Documento"', '"Total da Parcela"', '"Vencimento"']


def m1():
    cols = {8: [18, 18, 60, 8, 8, 12, 16, 18]}
    cab = ['"Código"', '"Referência"', '"Descrição"', '"Unid."', '"Embal."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
    det = ['CODIGO_BARRA', 'REFERENCIA', 'LKP_PRODUTO', 'UNIDADE', 'ITENS', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    g1h = Banda('cabecalho-grupo', 78.8, pesos=cols, rows=[
        WEB, ['@logo:ppImage1', 'LKP_EMPRESA'], ['@cancelado', '"ID:"', 'ID'], ['"Data:"', '@data', '"Nro.:"', 'NRO_PEDIDO'],
        ['@titulo', '@paginas'], ['"Hora:"', '@hora', '"Seu Nro Pedido:"', 'SEU_NRO_PEDIDO', '@pagina', '"/"'],
        ['"Nro. Nota:"', 'NRO_NOTA'], ['"Cliente :"', 'ClienteID', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO'],
        ENDERECO, CIDADE, CNPJ, ['"Frete:"', '@frete', '"Forma Pagto. :"', 'Lkp_FaturaPrazo'],
        ['"Fone:"', 'Lkp_ClienteFONE', '"Tabela Preço:"', '@tabela'], ['"Contato:"', 'Lkp_ClienteContato'],
        ['"Obs. Cliente:"', '@memo:Lkp_ClienteObservacao'], cab])
    g1f = Banda('rodape-grupo', 135.5, rows=[
        ['"Total Produtos :"', 'TOTAL_PRODUTO|,0.00'], ['"IPI"', 'TOTAL_IPI|,0.00'], ['"Desconto"', 'TOTAL_DESCONTO|,0.00'],
        ['"Acréscimo"', 'TOTAL_ACRESCIMO|,0.00'], ['"Total Subs. Trib.:"', 'TOTAL_SUBS_TRIB_VALOR|,0.00'],
        ['"Total FCP ST:"', 'TOTAL_FCP_ST_VALOR|,0.00'], ['"Total:"', 'TOTAL_PEDIDO|,0.00'],
        ['"Dados da Empresa :"', 'LKP_EMPRESA'], ['"Endereço:"', 'LKP_EMPRESAENDERECO'],
        ['"Cidade:"', 'LKP_EMPRESACIDADE', '"UF"', 'LKP_EMPRESAUF', '"CEP"', 'LKP_EMPRESACEP'],
        ['"CNPJ/CPF:"', 'LKP_EMPRESACNPJ_CPF', '"Inscr. Est.:"', 'LKP_EMPRESAIE'], ['"Fone:"', 'LKP_EMPRESAFONE'],
        ['"Vendedor:"', 'LKP_VENDEDOR'], OBS])
    itens = Banda('cabecalho-grupo', 8.7, extras=[sub(ITENS, [Banda('detalhe', 3.7, pesos=cols, rows=[det])])])
    trocas = Banda('rodape-grupo', 7.4, extras=[sub('ppDBPpln_TrocaDevolucoes', [
        Banda('titulo', 6.3, rows=[['"Troca e Devoluções"']]),
        Banda('detalhe', 4.5, rows=[['codigo_barra', 'LKP_PRODUTO', '"Unid."', 'UNIDADE', '"Quant."', 'QUANTIDADE', '"Vlr.Unit"',
                                     '"R$"', 'valor_unitario|,0.00', '"Vlr.Total"', '"R$"', 'total_pedido|,0.00']])])])
    return relatorio(1, [('Pedido', 'NRO_PEDIDO', NOVA, [g1h, g1f]), ('PedidoItens', 'NRO_PEDIDO', '', [itens, trocas])],
                     [rodape_modelo(1)], [P_PED, P_ITENS, P_TROCAS])


def m2_5(n):
    cols = {7: [8, 22, 70, 10, 14, 18, 20]}
    cab = ['"Item"', '"Código"', '"Descrição"', '"Unid."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
    clientes = [['"Razão Social"', '"CNPJ/CPF:"', '"Pedido "'], ['Lkp_Cliente', 'Lkp_ClienteCNPJ_CPF', 'NRO_PEDIDO'],
                ['"Endereço:"', '"CEP:"'], ['Lkp_ClienteENDERECO', 'Lkp_ClienteCEP'],
                ['"Municipio"', '"Fone:"', '"UF:"', '"Inscr. Est.:"', '"Data Emissão:"'],
                ['Lkp_ClienteCIDADE', 'Lkp_ClienteFONE', 'Lkp_ClienteUF', 'Lkp_ClienteIE', 'DATA_EMISSAO'],
                ['"Vendedor:"', '"Transportadora"', '"Frete"', '"Usuario"'],
                ['LKP_VENDEDOR', 'LKP_TRANSPORTADORA', '@frete', 'LKP_USUARIO']]
    if n == 2:
        rows = [WEB, ['@logo:ppImage1', 'LKP_EMPRESA', 'LKP_EMPRESACNPJ_CPF', '"Pagina:"', '@pagina', '"/"', '@paginas'],
                ['LKP_EMPRESAENDERECO', '"Data:"', '@data'], ['LKP_EMPRESACIDADE', 'LKP_EMPRESAUF', 'LKP_EMPRESACEP'],
                ['"Fone:"', 'LKP_EMPRESAFONE', '"Hora:"', '@hora'], ['@cancelado']] + clientes + [
                ['"Forma de Pagamento:"'], ['Lkp_FaturaPrazo'], cab]
        det = ['@seq', 'CODIGO_BARRA', 'LKP_PRODUTO', 'UNIDADE', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO_LIQUIDO|,0.00',
               'VALOR_TOTAL_LIQUIDO|,0.00']
        foot = Banda('rodape-grupo', 32.0, rows=[['"Total IPI"', '"Total Nota"'], ['TOTAL_IPI|,0.00', 'TOTAL_PEDIDO|,0.00'],
                                                ['@memo:LKP_PEDIDOOBS']])
        alt, altdet = 84.1, 4.2
    else:
        rows = [['"Razão Social"', '"CNPJ/CPF:"', '"Pedido "', '@cancelado'],
                ['Lkp_Cliente', 'Lkp_ClienteCNPJ_CPF', 'NRO_PEDIDO', '@web'],
                ['"Endereço:"', '"CEP:"', '"Pagina:"', '@pagina', '"/"', '@paginas'],
                ['Lkp_ClienteENDERECO', 'Lkp_ClienteCEP', '"Data:"', '@data'], ['"Hora:"', '@hora']] + clientes[4:] + [cab]
        det = ['@seq', 'CODIGO_BARRA', 'LKP_PRODUTO', 'UNIDADE', 'QUANTIDADE|,0', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
        foot = Banda('rodape-grupo', 29.1, rows=[['"Total IPI"', '"Total ST"'],
                                                ['@memo:LKP_PEDIDOOBS', 'TOTAL_IPI|,0.00', 'TOTAL_SUBS_TRIB_VALOR|,0.00'],
                                                ['"Total Descontos"', '"Total Acrescimos"'],
                                                ['TOTAL_DESCONTO|,0.00', 'TOTAL_ACRESCIMO|,0.00'], ['"Total Nota"'],
                                                ['TOTAL_PEDIDO|,0.00']])
        alt, altdet = 51.1, 4.2
    cab_b = Banda('cabecalho-grupo', alt, pesos=cols, rows=rows)
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [Banda('detalhe', altdet, pesos=cols, rows=[det])])])
    return relatorio(n, [('Pedido', 'ID', NOVA, [cab_b, foot])], [detalhe, rodape_modelo(n)], [P_PED, P_ITENS])


def m3():
    cols = {18: [5, 8, 16, 40, 12, 12, 8, 9, 6, 12, 13, 12, 10, 9, 9, 8, 11, 14]}
    cab = ['"It"', '"ID"', '"Código"', '"Descrição"', '"Ref."', '"NCM"', '"Cxs."', '"Quant."', '"UN"', '"Vl.Unit."', '"Vl.Merc."',
           '"ST.Unit."', '"FCP ST"', '"I.V.A."', '"Desc"', '"%IPI"', '"Valor IPI"', '"Vl Total"']
    det = ['@seq', 'FK_PRODUTO#ppDBFK_Produto', 'CODIGO_BARRA', 'LKP_PRODUTO', 'REFERENCIA', 'CLASSIFICACAO', 'CAIXAS|,0',
           'QUANTIDADE|,0', 'UNIDADE', 'LKP_VALOR_UNITARIO|,0.0000', 'VALORMERCADORIA2|,0.00', 'SUBS_TRIB_VALOR_UNITARIO|,0.00000',
           'FCP_ST_VALOR|,0.00', 'IVA_PERCENTUAL|,0.00', 'VALOR_DESCONTO|,0.00', 'PERIPI2|,0.00', 'VALOR_IPI|,0.00', 'VALORTOTAL|,0.00']
    head = Banda('cabecalho-grupo', 44.2, pesos=cols, rows=[
        ['"Pagina:"', '@pagina', '"/"', '@paginas', '"CONFIRMAÇÃO DO PEDIDO:"', 'NRO_PEDIDO'], ['"Data:"', '@data', '@web'],
        ['@logo:ppImage2', 'LKP_EMPRESA', 'Lkp_ID_Cliente', 'Lkp_Cliente', '"Contato:"', 'Lkp_ClienteContato'], ['Lkp_ClienteENDERECO'],
        ['LKP_EMPRESAENDERECO', 'Lkp_ClienteCEP', 'Lkp_ClienteBairro', 'Lkp_ClienteCIDADE', 'Lkp_ClienteUF', '"Fone:"', 'Lkp_ClienteFONE'],
        ['LKP_EMPRESACIDADE', 'LKP_EMPRESAUF', '"FONE:"', 'LKP_EMPRESAFONE', '"CNPJ:"', 'Lkp_ClienteCNPJ_CPF', '"IE:"', 'Lkp_ClienteIE',
         '"Email:"', 'Lkp_ClienteEmail'],
        ['"Site:"', 'Lkp_EmpresaSite', '"E-Mail:"', 'Lkp_EmpresaEmail'], ['"Emissão:"', 'DATA_EMISSAO', '"Data de Entrega:   /   /"'],
        ['"TRANSP...:"', 'FK_TRANSPORTADORA', 'LKP_TRANSPORTADORA', '"FRETE:"', '@frete', '"REPRESENTANTE:"', 'FK_VENDEDOR', 'LKP_VENDEDOR'],
        ['"COND. PGTO:"', 'LKP_FATURAPRAZO', '"DIGITADO POR:"', 'FK_USUARIO_PED', 'LKP_USUARIO'], ['"ITENS COM SUBSTITUIÇÃO TRIBUTÁRIA"'],
        cab])
    tot = {9: [60, 7, 9, 18, 18, 10, 15, 16, 14]}
    foot = Banda('rodape-grupo', 28.8, pesos=tot, rows=[
        ['"TOTAIS"', 'TOTALCX1|,0', 'TOTALQUANTIDADE|,0', 'TOTAL_PRODUTO|,0.00', 'TOTAL_SUBS_TRIB_VALOR|,0.00', 'TOTAL_FCP_ST_VALOR|,0.00',
         'TOTAL_DESCONTO|,0.00', 'TOTAL_IPI|,0.00', 'TOTAL_PEDIDO|,0.00'], ['"PAGAMENTO"'], PARC],
        extras=[sub('ppDBPpln_Pagamento', [Banda('detalhe', 2.6, rows=[['DOCUMENTO', 'VALOR_PARCELA|,0.0000', 'DATA_VENCIMENTO']])])])
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [Banda('detalhe', 4.5, pesos=cols, rows=[det])])])
    pe = Banda('rodape-pagina', 28.6, rows=[OBS, ['"Layout Pedido de Venda : 03"']])
    return relatorio(3, [('Pedido', 'NRO_PEDIDO', NOVA, [head, foot])], [detalhe, pe], [P_PED, P_ITENS, P_PAG], paisagem=True)


def totais_moveis(suf, rodape, rodape_rows, total_fmt):
    tops = [0.265, 8.202, 16.140, 23.813, 31.750, 39.158, 47.096]
    defs = [('ppReg_TotalQuantidade' + suf, ['"Total Quantidade:"', 'TOTAL_QUANTIDADE|,0.00']),
            ('ppReg_TotalProdutos' + suf, ['"Total Produtos:"', 'TOTAL_PRODUTO|,0.00']),
            ('ppReg_IPI' + suf, ['"IPI:"', 'TOTAL_IPI|,0.00']),
            ('ppReg_TotalST' + suf, ['"Total Subs. Trib.:"', 'TOTAL_SUBS_TRIB_VALOR|,0.00']),
            ('ppReg_Desconto' + suf, ['"Desconto:"', 'TOTAL_DESCONTO|,0.00']),
            ('ppReg_Acrescimo' + suf, ['"Acréscimo:"', 'TOTAL_ACRESCIMO|,0.00']),
            ('ppReg_Total' + suf, ['"Total:"', 'TOTAL_PEDIDO|' + total_fmt])]
    regs = [(n, t, False, [r]) for (n, r), t in zip(defs, tops)]
    regs.append((rodape, 57.679, True, rodape_rows))
    return regs


def m4_6(n):
    if n == 4:
        cols = {7: [22, 70, 8, 10, 14, 18, 20]}
        cab = ['"Código"', '"Descrição"', '"Un"', '"Embal."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
        det = ['CODIGO_BARRA', 'LKP_PRODUTO', 'UNIDADE', 'ITENS|,0', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.000', 'VALORTOTAL|,0.000']
        rows = [WEB, ['@logo:ppImage3', 'LKP_EMPRESA'], ['"Data:"', '@data', '@cancelado'], ['@titulo', '"Nro.:"', 'NRO_PEDIDO'],
                ['"Hora:"', '@hora', '"Seu Nro Pedido.:"#lblSeuNumPedido', 'SEU_NRO_PEDIDO', '@pagina', '"/"', '@paginas'],
                ['"Cliente :"', 'ClienteID', '"-"', 'Lkp_Cliente', '"Data Emissão:"', 'DATA_EMISSAO'],
                ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Data Saida/Baixa:"', 'DATA_SAIDA_ENTRADA'],
                ['"Cidade:"', 'Lkp_ClienteCIDADE', '"UF:"', 'Lkp_ClienteUF', '"Bairro:"', 'Lkp_ClienteBairro', '"CEP:"', 'Lkp_ClienteCEP'],
                CNPJ, ['"Fone:"', 'Lkp_ClienteFONE', '"Fax.:"', 'Lkp_ClienteFAX', '"Cel.:"', 'Lkp_ClienteCel'],
                ['"E-mail:"', 'Lkp_ClienteEmail', '"Frete:"', '@frete'], ['"Contato:"', 'Lkp_ClienteContato', '"Forma Pagto. :"', 'Lkp_FaturaPrazo'],
                ['"Fornecedor:"', 'Lkp_Fornecedor', '"Nro. Nota:"', 'NRO_NOTA'], cab]
        alt, suf, rod, tfmt = 70.9, '', 'ppReg_Rodape', ',0.000'
        rod_rows = [['"Vendedor:"', 'FK_VENDEDOR', '"-"', 'LKP_VENDEDOR'], ['"Vendedor Ext.:"', 'FK_VENDEDOR_EXTERNO', '"-"', 'LKP_VENDEDOR_EXTERNO']]
    else:
        cols = {8: [20, 70, 8, 12, 14, 10, 14, 18]}
        cab = ['"Referencia"', '"Descrição"', '"Un"', '"Qtde."', '"Vl.Unit."', '"% IPI"', '"Vl. IPI"', '"Vl. Total"']
        det = ['REFERENCIA', 'LKP_PRODUTO', 'UNIDADE', 'QUANTIDADE|,0.00', 'VALOR_UNITARIO|,0.00', 'PERCENTUAL_IPI|,0.00', 'VALOR_IPI|,0.00',
               'VALORTOTAL|,0.00']
        rows = [WEB, ['@logo:ppImage4', 'LKP_EMPRESA'], ['"Tel.:"', 'Lkp_EmpresaFone', '"E-mail:"', 'Lkp_EmpresaEmail'],
                ['"Data:"', '@data', '@cancelado'], ['@titulo', '"Nro.:"', 'NRO_PEDIDO'], HORA, CLIENTE,
                ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Data Saida/Baixa:"', 'DATA_SAIDA_ENTRADA'],
                ['"Cidade:"', 'Lkp_ClienteCIDADE', '"UF:"', 'Lkp_ClienteUF', '"CEP:"', 'Lkp_ClienteCEP', '"Bairro:"', 'Lkp_ClienteBAIRRO'],
                CNPJ, ['"Fone:"', 'Lkp_ClienteFONE', '"Fax.:"', 'Lkp_ClienteFAX', '"Cel.:"', 'Lkp_ClienteCel'],
                ['"E-mail:"', 'Lkp_ClienteEmail', '"Frete:"', '@frete'],
                ['"Contato:"', 'Lkp_ClienteContato', '"Forma Pagto. :"', 'Lkp_FaturaPrazo', '"Nro. Nota:"', 'NRO_NOTA'], cab]
        alt, suf, rod, tfmt = 70.4, '2', 'ppReg_rodape2', ',0.00'
        rod_rows = [['"Vendedor:"', 'LKP_VENDEDOR'], ['"Vendedor Ext.:"', 'LKP_VENDEDOR_EXTERNO']]
    rod_rows += [['"Transportadora.:"', 'Lkp_Transportadora', '"Fone:"', 'Lkp_TransportadoraFONE'],
                 ['"Total Peso Liquido:"', 'TOTAL_PESOLIQUIDO|,0.00'], ['"Total Peso Bruto:"', 'TOTAL_PESO|,0.00'], OBS]
    head = Banda('cabecalho-grupo', alt, pesos=cols, rows=rows)
    foot = Banda('rodape-grupo', 121.7, extras=[regioes(totais_moveis(suf, rod, rod_rows, tfmt), 190)])
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [Banda('detalhe', 3.7, pesos=cols, rows=[det])])])
    return relatorio(n, [('Pedido', 'ID', NOVA, [head, foot])], [detalhe, rodape_modelo(n)], [P_PED, P_ITENS])


def m7():
    cols = {8: [18, 18, 60, 8, 8, 12, 16, 18]}
    cab = ['"Código"', '"Referência"', '"Descrição"', '"Unid."', '"Embal."', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
    det = ['CODIGO_BARRA', 'REFERENCIA', 'LKP_PRODUTO', 'UNIDADE', 'ITENS', 'QUANTIDADE', 'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    head = Banda('cabecalho-grupo', 61.1, pesos=cols, rows=[
        WEB, ['@logo:ppImage5', 'LKP_EMPRESAFANTASIA'], ['@cancelado', '"ID:"', 'ID'], ['"Data:"', '@data', '@titulo', '"Nro.:"', 'NRO_PEDIDO'],
        HORA, CLIENTE, ENDERECO, CIDADE, CNPJ, ['"Frete:"', '@frete', '"Forma Pagto. :"', 'Lkp_FaturaPrazo'],
        ['"Fone:"', 'Lkp_ClienteFONE', '"Fax.:"', 'Lkp_ClienteFAX', '"Contato:"', 'Lkp_ClienteContato'], cab])
    foot = Banda('rodape-grupo', 109.8, rows=[['"Total Produtos :"', 'TOTAL_PRODUTO|,0.00'], ['"Desconto"', 'TOTAL_DESCONTO|,0.00'],
                                             ['"Total:"', 'TOTAL_PEDIDO|,0.00'], OBS])
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [Banda('detalhe', 3.2, pesos=cols, rows=[det])])])
    return relatorio(7, [('Pedido', 'ID', NOVA, [head, foot])], [detalhe, rodape_modelo(7)], [P_PED, P_ITENS])


def m8():
    cols = {9: [18, 18, 54, 8, 8, 10, 12, 16, 18]}
    cab = ['"Código"', '"Referência"', '"Descrição"', '"Un"', '"Embal."', '"CX"', '"Qtde."', '"Vl.Unit."', '"Vl. Total"']
    det = ['CODIGO_BARRA', 'REFERENCIA', 'LKP_PRODUTO', 'UNIDADE', 'ITENS|,0', 'QUANT_POR_CAIXA|,0.00', 'QUANTIDADE|,0.00',
           'VALOR_UNITARIO|,0.00', 'VALORTOTAL|,0.00']
    head = Banda('cabecalho-grupo', 65.4, pesos=cols, rows=[
        WEB, ['@logo:ppImage6', 'LKP_EMPRESA', 'ID'], ['"ID:"'], ['"Data:"', '@data', '@cancelado'], ['@titulo', '"Nro.:"', 'NRO_PEDIDO'],
        ['"Hora:"', '@hora', '"Seu Nro Pedido:"', 'SEU_NRO_PEDIDO', '@pagina', '"/"', '@paginas'], CLIENTE,
        ['"Endereço:"', 'Lkp_ClienteENDERECO', '"Data Saida/Baixa:"', 'DATA_SAIDA_ENTRADA'],
        ['"Bairro:"', 'Lkp_ClienteBAIRRO', '"Cidade:"', 'Lkp_ClienteCIDADE', '"UF:"', 'Lkp_ClienteUF', '"CEP:"', 'Lkp_ClienteCEP'], CNPJ,
        ['"Fone:"', 'Lkp_ClienteFONE', '"Fax.:"', 'Lkp_ClienteFAX', '"Cel.:"', 'Lkp_ClienteCel'],
        ['"E-mail:"', 'Lkp_ClienteEmail', '"Frete:"', '@frete'],
        ['"Contato:"', 'Lkp_ClienteContato', '"Forma Pagto. :"', 'Lkp_FaturaPrazo', '"Nro. Nota:"', 'NRO_NOTA'], cab])
    resumo = Banda('sumario', 27.5, rows=[['"Total Produtos:"', PED + '.TOTAL_PRODUTO|,0.00'],
                                          ['"Descontos: "', PED + '.TOTAL_DESCONTO|,0.00'],
                                          ['"Total Caixas: "', '@soma:QUANT_POR_CAIXA|,0.00']])
    detalhe = Banda('detalhe', 6.1, extras=[sub(ITENS, [Banda('detalhe', 4.0, pesos=cols, rows=[det]), resumo])])
    foot = Banda('rodape-grupo', 88.6, extras=[regioes([('ppRegion8', 0.3, True, [
        ['"Vendedor:"', 'LKP_VENDEDOR'], ['"Vendedor Ext.:"', 'LKP_VENDEDOR_EXTERNO'],
        ['"Transportadora.:"', 'Lkp_Transportadora', '"Fone:"', 'Lkp_TransportadoraFONE'],
        ['"Total Peso Liquido:"', 'TOTAL_PESOLIQUIDO|,0.00'], ['"Total Peso Bruto:"', 'TOTAL_PESO|,0.00'],
        ['"Total Quantidade:"', 'TOTAL_QUANTIDADE|,0.00'], OBS])], 190)])
    return relatorio(8, [('Pedido', 'ID', NOVA, [head, foot])], [detalhe, rodape_modelo(8)], [P_PED, P_ITENS])


def main():
    os.makedirs(PASTA, exist_ok=True)
    textos = {1: m1(), 2: m2_5(2), 3: m3(), 4: m4_6(4), 5: m2_5(5), 6: m4_6(6), 7: m7(), 8: m8()}
    for n, t in textos.items():
        with open(os.path.join(PASTA, 'VendaPedidoMod%d.zrl' % n), 'w', encoding='utf-8', newline='\n') as f:
            f.write(t)


if __name__ == '__main__':
    main()
