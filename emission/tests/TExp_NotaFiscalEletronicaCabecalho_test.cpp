/*
 * Each table row bills a standard invoice, changes the database around it by SQL and compares one
 * generated document with an expected text. The row says what runs before billing, what runs after
 * it, and how to reduce the document to a string; a row without that reduction expects a refusal
 * message instead. The fixture supplies the company settings the rows share, and the parameterised
 * test runs the steps in that order. Three separate tests then cover what generation writes back
 * to the invoice, and settings that need more than one generation.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BaseNotaEmissao.h"
#include "config/settings/TSysCfgEmpresa.h"

// The header of a document from a billed invoice changed case by case: identification,
// issuer, XML download parties, recipient, places, totals, transport and the refusals.

using namespace EmissaoTeste;

namespace {

// A row has two forms: with ver set, esperado is the text ver must return; with ver null, esperado
// is the message generation must refuse with.
struct CasoCabecalho {
    // Becomes part of the test's name, so it must be unique in the table and hold just ASCII
    // letters, digits and underscores, as googletest demands.
    const char *nome;
    // Null when nothing has to change. No invoice exists yet at this point, so the statement
    // cannot refer to its id.
    const char *antes;            // before billing (the generators, the company)
    // Run in list order, so a row can insert a CFOP first and then point the invoice at it.
    // Statements on the issuer's or recipient's records carry no %1.
    QList<const char *> depois;   // after billing; %1 is the invoice id
    // A plain function pointer, so the lambdas in the table cannot capture anything. Joining
    // several fields with slashes lets one comparison check them together, and a failure shows
    // them all.
    QString (*ver)(const TNFe &);
    // An empty text is a valid expectation, as in the reserved e-mail row, so it is the null ver
    // that marks a refusal.
    const char *esperado;         // or the refusal's text
};

// Writes the value the field holds in memory, which may differ from the database column: presence
// 5 on the invoice is expected as 6. Leading zeros disappear too, so postcode 01002-000 is
// expected as 1002000.
QString N(int v)
{
    return QString::number(v);
}

// For the first row, ids 987654320 and 987654321 both give 98765432 once the last digit is
// dropped. A drawn code has no fixed value to compare, so those rows accept 11111112 to 21111110
// and reduce it to "sorteado". Refusal texts are compared as written here, accents and the space
// before "!" included, so rewording a message means changing its row.
const CasoCabecalho kCasos[] = {
    // The numeric code: the id's eight digits before its last; a forbidden or the number
    // drawn again.
    {"cNF_do_id_de_nove_digitos", "alter sequence GEN_NOTA_FISCAL_ID restart with 987654320", {},
     [](const TNFe &n) { return N(n.Ide.cNF); }, "98765432"},
    {"cNF_proibido_sorteado", "alter sequence GEN_NOTA_FISCAL_ID restart with 1234567889", {},
     [](const TNFe &n) { return QString::fromLatin1(n.Ide.cNF >= 11111112 && n.Ide.cNF < 21111111 ? "sorteado" : "fixo"); },
     "sorteado"},
    {"cNF_igual_ao_numero_sorteado", "alter sequence GEN_NOTA_FISCAL_ID restart with 41",
     {"update NOTA_FISCAL set NRO_NOTA = 42 where ID = %1"},
     [](const TNFe &n) { return QString::fromLatin1(n.Ide.cNF >= 11111112 && n.Ide.cNF < 21111111 ? "sorteado" : "fixo"); },
     "sorteado"},
    // Presence and the intermediary indicator.
    {"presenca_5_e_9_com_intermediador", nullptr,
     {"update NOTA_FISCAL set INDICACAO_PRESENCA = 5, ECM_TIPO_INTEGRACAO = 1, ECM_INTEGRACAO_USER = 'LOJA1' where ID = %1"},
     [](const TNFe &n) {
         // The row's SQL gives no CNPJ, so the one expected here has to follow from integration
         // type 1, while idCadIntTran comes from ECM_INTEGRACAO_USER. The next two rows isolate
         // the indicator: without an integration it reads 1, and with presence 1 it reads 0 even
         // though an integration is set.
         return N(n.Ide.indPres) + QLatin1Char('/') + N(n.Ide.indIntermed) + QLatin1Char('/') + n.infIntermed.CNPJ +
                QLatin1Char('/') + n.infIntermed.idCadIntTran;
     },
     "6/2/03361252000134/LOJA1"},
    {"presenca_5_sem_intermediador", nullptr, {"update NOTA_FISCAL set INDICACAO_PRESENCA = 5 where ID = %1"},
     [](const TNFe &n) { return N(n.Ide.indPres) + QLatin1Char('/') + N(n.Ide.indIntermed); }, "6/1"},
    {"presenca_1_omite_intermediador", nullptr,
     {"update NOTA_FISCAL set INDICACAO_PRESENCA = 1, ECM_TIPO_INTEGRACAO = 1 where ID = %1"},
     [](const TNFe &n) { return N(n.Ide.indPres) + QLatin1Char('/') + N(n.Ide.indIntermed); }, "1/0"},
    {"presenca_6_fora_do_estabelecimento", nullptr, {"update NOTA_FISCAL set INDICACAO_PRESENCA = 6 where ID = %1"},
     [](const TNFe &n) { return N(n.Ide.indPres); }, "5"},
    {"intermediador_outro_sem_pontuacao", nullptr,
     {"update NOTA_FISCAL set INDICACAO_PRESENCA = 2, ECM_TIPO_INTEGRACAO = 4, "
      "CNPJ_INTERMEDIADOR = '11.444.777/0001-61' where ID = %1"},
     [](const TNFe &n) { return n.infIntermed.CNPJ; }, "11444777000161"},
    {"marketplace_desconhecido_recusado", nullptr,
     {"update NOTA_FISCAL set INDICACAO_PRESENCA = 2, ECM_TIPO_INTEGRACAO = 9 where ID = %1"}, nullptr,
     "Tipo Integração não previsto (Marketplace)"},
    {"presenca_desconhecida_recusada", nullptr, {"update NOTA_FISCAL set INDICACAO_PRESENCA = 7 where ID = %1"}, nullptr,
     "Indicação de presença não disponivel !(Nfe4.0)"},
    // Purpose and credit notes.
    {"finalidade_derivada_pela_cfop_de_devolucao_fica_gravada", nullptr,
     {"update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (50, '5202', 'DEVOLUCAO') matching (ID)",
      "update NOTA_FISCAL set FK_CFOP = 50, NFE_EMISSAO_FINALIDADE = 0 where ID = %1"},
     [](const TNFe &n) { return N(n.Ide.finNFe); }, "3"},
    {"finalidade_gravada_vale_para_o_documento", nullptr,
     {"update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 2 where ID = %1"},
     [](const TNFe &n) { return N(n.Ide.finNFe) + QLatin1Char('/') + N(n.Ide.indPres); }, "2/0"},
    {"nota_de_credito_retorno", nullptr,
     {"update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 4, TPNFCREDITO = 3, INDICACAO_PRESENCA = 1 where ID = %1"},
     [](const TNFe &n) { return n.Ide.natOp + QLatin1Char('/') + N(n.Ide.tpNFCredito) + QLatin1Char('/') + N(n.Ide.indPres); },
     "Retorno por recusa total na entrega ou por não localização/3/0"},
    {"nota_de_credito_sem_tipo_recusada", nullptr,
     {"update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 4, TPNFCREDITO = 0 where ID = %1"}, nullptr,
     "Tipo de Credito ainda não implementado!"},
    {"complementar_sem_referencia_recusada", nullptr,
     {"update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 1 where ID = %1"}, nullptr,
     "Não foi informado nessa nota complementar a nota a ser complementada!"},
    // Series, regime, freight.
    {"serie_sem_digito_recusada", nullptr, {"update NOTA_FISCAL set SERIE = 'A' where ID = %1"}, nullptr,
     "Campo Série não foi informado no documento fiscal!"},
    {"crt_fora_de_0_a_3_recusado", nullptr, {"update CADASTRO_FISCAL set CRT = 4 where FK_CADASTRO = 21"}, nullptr,
     "Campo CRT do cadastro da Empresa, com preenchimento invalido!"},
    {"frete_nulo_recusado", nullptr, {"update NOTA_FISCAL set FRETE_POR_CONTA = null where ID = %1"}, nullptr,
     "Por favor preencha o \"Frete por Conta\" !"},
    {"frete_fora_de_1_a_6_recusado", nullptr, {"update NOTA_FISCAL set FRETE_POR_CONTA = 7 where ID = %1"}, nullptr,
     "Tipo de frete não compativel !(modFrete)"},
    {"frete_4_sem_frete", nullptr, {"update NOTA_FISCAL set FRETE_POR_CONTA = 4 where ID = %1"},
     [](const TNFe &n) { return N(n.Transp.modFrete); }, "5"},
    // Issuer.
    {"emitente_documentos_e_telefone_preferido", nullptr,
     {"update CADASTRO_ENDERECO set FONE = null, FONE_OUTRO = '', CELULAR = '(11) 98888-7777' where ID = 21"},
     [](const TNFe &n) {
         // FONE is null and FONE_OUTRO empty, and both count as absent, so the mobile number is
         // taken. It keeps its brackets and hyphen, unlike the delivery phone further down, which
         // is expected as digits.
         return n.Emit.CNPJCPF + QLatin1Char('/') + n.Emit.IE + QLatin1Char('/') + N(n.Emit.EnderEmit.CEP) +
                QLatin1Char('/') + n.Emit.EnderEmit.xLgr + QLatin1Char('/') + n.Emit.EnderEmit.fone + QLatin1Char('/') +
                N(n.Emit.CRT) + QLatin1Char('/') + N(n.Ide.cUF) + QLatin1Char('/') + N(n.Ide.cMunFG);
     },
     "11222333000181/110042490114/1001000/RUA DAS FLORES/(11) 98888-7777/2/35/3550308"},
    {"emitente_isento_e_substituto_da_uf_do_destino", nullptr,
     {"update CADASTRO set INSCRICAO_RG = ' ISENTO ' where ID = 21",
      "insert into CADASTRO_EMPRESA_SUBSTITUTO (ID, FK_EMPRESA, UF, INSCRICAO_ESTADUAL) values (1, 21, 'SP', '123456')"},
     [](const TNFe &n) { return n.Emit.IE + QLatin1Char('/') + n.Emit.IEST; }, "ISENTO/123456"},
    // Parties allowed to download the XML: the accountant, then the list, at most ten.
    {"autxml_no_maximo_dez_sem_repetir", nullptr,
     {"insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, STATUS) values (40, 'CONTADOR', '222.333.444-05', 1)",
      "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CONTABILISTA_CNPJ) values (40, 40, '44.555.666/0001-99')",
      "update CADASTRO_FISCAL set FK_CONTABILISTA = 40 where FK_CADASTRO = 21"},
     [](const TNFe &n) {
         // Order matters here: the accountant's CONTABILISTA_CNPJ, then its own CNPJ_CPF, then the
         // configured list. Two places go to the accountant, leaving eight for 1, 2, 4, 5, 6, 7, 8
         // and 9; 10 to 12 are cut. The repeated 1 takes no place, otherwise 9 would be missing.
         QStringList l;
         for (const auto &a : n.autXML)
             l << a.CNPJCPF;
         return l.join(QLatin1Char(','));
     },
     "44555666000199,22233344405,00000000001,00000000002,00000000004,00000000005,00000000006,00000000007,00000000008,"
     "00000000009"},
    // Recipient.
    {"destinatario_contribuinte_com_ie", nullptr, {},
     [](const TNFe &n) {
         // The baseline for the recipient rows that follow. Across them idDest reads 0 for an
         // operation treated as internal, 1 for a recipient in another state and 2 for one abroad.
         return n.Dest.CNPJCPF + QLatin1Char('/') + N(n.Dest.indIEDest) + QLatin1Char('/') + n.Dest.IE + QLatin1Char('/') +
                n.Dest.Email + QLatin1Char('/') + N(n.Dest.EnderDest.cPais) + QLatin1Char('/') + n.Dest.EnderDest.xPais +
                QLatin1Char('/') + N(n.Ide.idDest);
     },
     "11444777000161/0/110042490114/compras@c1.com.br/1058/BRASIL/0"},
    {"destinatario_email_reservado_fica_vazio", nullptr,
     {"update CADASTRO set E_MAIL = ' NAO.POSSUI@EMAIL.COM.BR ' where ID = 31"},
     [](const TNFe &n) { return n.Dest.Email; }, ""},
    {"destinatario_pessoa_fisica_sem_ie", nullptr,
     {"update CADASTRO set FISICA_JURIDICA = 'F', CNPJ_CPF = '123.456.789-09' where ID = 31"},
     [](const TNFe &n) { return n.Dest.CNPJCPF + QLatin1Char('/') + N(n.Dest.indIEDest) + QLatin1Char('/') + n.Dest.IE; },
     "12345678909/2/"},
    {"destinatario_sem_documento_recusado", nullptr, {"update CADASTRO set CNPJ_CPF = null where ID = 31"}, nullptr,
     "Destinatário da Nota Fiscal sem CNPJ/CPF !"},
    {"destinatario_estrangeiro", nullptr,
     {"update or insert into PAISES (ID, CODIGO, DESCRICAO) values (99, 2496, 'ESTADOS UNIDOS') matching (ID)",
      "update CADASTRO set CNPJ_CPF = null, DOCUMENTO_ESTRANGEIRO = ' P1234 ' where ID = 31",
      "update CADASTRO_ENDERECO set UF = 'EX', FK_UF_MUNICIPIO_IBGE = null, FK_PAISES = 99 where ID = 31",
      "update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (60, '7102', 'EXPORTACAO') matching (ID)",
      "update NOTA_FISCAL set FK_CFOP = 60 where ID = %1"},
     [](const TNFe &n) {
         // With a foreign address the missing CNPJ_CPF is accepted and the foreign document is
         // used, trimmed of its spaces. No municipality is linked, so 9999999 and EXTERIOR stand
         // in for it. The 7102 operation code matters: the next row also has state EX but keeps
         // the invoice's usual code, and its idDest is 0.
         return n.Dest.idEstrangeiro + QLatin1Char('/') + N(n.Dest.EnderDest.cMun) + QLatin1Char('/') +
                n.Dest.EnderDest.xMun + QLatin1Char('/') + n.Dest.EnderDest.UF + QLatin1Char('/') + N(n.Ide.idDest) +
                QLatin1Char('/') + N(n.Dest.EnderDest.cPais);
     },
     "P1234/9999999/EXTERIOR/EX/2/2496"},
    {"destinatario_estrangeiro_cfop_5_interna", nullptr,
     {"update CADASTRO set CNPJ_CPF = null where ID = 31",
      "update CADASTRO_ENDERECO set UF = 'EX', FK_UF_MUNICIPIO_IBGE = null where ID = 31"},
     [](const TNFe &n) { return N(n.Ide.idDest); }, "0"},
    {"destinatario_outra_uf_interestadual", nullptr, {"update NOTA_FISCAL set FK_CADASTRO = 32 where ID = %1",
      "update CADASTRO set CNPJ_CPF = '11444777000161' where ID = 32"},
     [](const TNFe &n) { return N(n.Ide.idDest) + QLatin1Char('/') + n.Dest.EnderDest.UF; }, "1/RJ"},
    {"destino_operacao_1_forca_interna", nullptr, {"update NOTA_FISCAL set FK_CADASTRO = 32, DESTINO_OPERACAO = 1 where ID = %1",
      "update CADASTRO set CNPJ_CPF = '11444777000161' where ID = 32"},
     [](const TNFe &n) { return N(n.Ide.idDest); }, "0"},
    {"entrega_0_vira_endereco_do_destinatario", nullptr,
     {"insert into NOTA_FISCAL_ENDERECO (ID, FK_NOTA_FISCAL, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, CEP, UF, "
      "FK_UF_MUNICIPIO_IBGE) values (1, %1, 1, 'RUA', 'DO ARMAZEM', '5', 'CENTRO', '01002-000', 'SP', 1)",
      "update NOTA_FISCAL set NOTA_FISCAL_ENDERECO_ENTREGA = 0 where ID = %1"},
     [](const TNFe &n) { return n.Dest.EnderDest.xLgr + QLatin1Char('/') + n.Entrega.xLgr; }, "RUA DO ARMAZEM/"},
    {"entrega_1_vai_para_o_grupo_entrega", nullptr,
     {"insert into NOTA_FISCAL_ENDERECO (ID, FK_NOTA_FISCAL, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, CEP, UF, "
      "FK_UF_MUNICIPIO_IBGE, CNPJ_CPF, RAZAO_SOCIAL, FONE, INSCRICAO) values (1, %1, 1, 'RUA', 'DO ARMAZEM', '5', "
      "'CENTRO', '01002-000', 'SP', 1, '11444777000161', 'ARMAZEM', '(11) 2222-3333', '110.042.490.114')",
      "update NOTA_FISCAL set NOTA_FISCAL_ENDERECO_ENTREGA = 1 where ID = %1"},
     [](const TNFe &n) {
         // With the flag at 1 the recipient keeps its own street and the delivery group is filled;
         // the row before, with 0, puts the same address on the recipient and leaves the group
         // empty. Phone and state registration lose their punctuation.
         return n.Dest.EnderDest.xLgr + QLatin1Char('/') + n.Entrega.xLgr + QLatin1Char('/') + n.Entrega.xNome +
                QLatin1Char('/') + N(n.Entrega.CEP) + QLatin1Char('/') + n.Entrega.fone + QLatin1Char('/') + n.Entrega.IE;
     },
     "AV PAULISTA/RUA DO ARMAZEM/ARMAZEM/1002000/1122223333/110042490114"},
    {"retirada_do_endereco_tipo_0", nullptr,
     {"insert into NOTA_FISCAL_ENDERECO (ID, FK_NOTA_FISCAL, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, CEP, UF, "
      "FK_UF_MUNICIPIO_IBGE, CNPJ_CPF) values (2, %1, 0, 'RUA', 'DA FABRICA', '9', 'DISTRITO', '01003-000', 'SP', 1, "
      "'11222333000181')"},
     [](const TNFe &n) { return n.Retirada.xLgr + QLatin1Char('/') + N(n.Retirada.cMun) + QLatin1Char('/') + n.Retirada.CNPJCPF; },
     "RUA DA FABRICA/3550308/11222333000181"},
    // The test environment's name and the program's and database's builds.
    {"homologacao_troca_o_nome_do_destinatario", nullptr, {},
     [](const TNFe &n) { return n.Dest.xNome; }, "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"},
    {"infcpl_comeca_pelo_banco_e_pelo_programa", nullptr,
     {"update NOTA_FISCAL set OBSERVACAO_1 = 'A', OBSERVACAO_2 = '', OBSERVACAO_3 = 'B' where ID = %1"},
     [](const TNFe &n) {
         // The text opens with build numbers that change from one build or database to another, so
         // the row checks its shape and not the whole of it.
         const QString t = n.InfAdic.infCpl;
         // "BD  :" is five characters long, so a position above 5 proves that something stands
         // between the two labels; a missing "Exe :" gives -1 and fails as well. The empty second
         // observation still leaves its separator, hence two spaces between A and B.
         const bool ok = t.startsWith(QStringLiteral("BD  :")) && t.indexOf(QStringLiteral("Exe :")) > 5 &&
                         t.endsWith(QStringLiteral("A  B"));
         // On a mismatch the real text is returned, so the failure message shows what was
         // generated.
         return ok ? QStringLiteral("ok") : t;
     },
     "ok"},
    // Dashes, curly quotes and line breaks fall outside the layout's characters.
    {"infcpl_so_com_caracteres_do_leiaute", nullptr,
     {"update NOTA_FISCAL set OBSERVACAO_1 = 'END. R. DA ALFÂNDEGA, 8 – CENTRO' || ascii_char(13) || ascii_char(10) || "
      "'“OK”', OBSERVACAO_2 = '', OBSERVACAO_3 = '', OBSERVACAO_ADICIONAL_FISCO = 'ART. 5º – RICMS' where ID = %1"},
     [](const TNFe &n) {
         // Takes what follows the "Exe :" label. Without the label the result is empty and the
         // comparison fails.
         QString t = n.InfAdic.infCpl.section(QStringLiteral("Exe :"), 1);
         // Removes the program's build number. This works because the observation starts with a
         // letter; leading digits of its own would be lost too. In what remains, the carriage
         // return and the line feed each became a space, the dash and the curly quotes became
         // their ASCII forms, and Â and º stayed.
         t.remove(QRegularExpression(QStringLiteral("^[0-9]+")));
         return t + QStringLiteral("|") + n.InfAdic.infAdFisco;
     },
     "END. R. DA ALFÂNDEGA, 8 - CENTRO  \"OK\"|ART. 5º - RICMS"},
    // Totals, from the invoice.
    {"totais_produtos_e_servicos", nullptr,
     {"update NOTA_FISCAL set CALCULO_TIPO = 1, TOTAL_PRODUTO = 10, TOTAL_SERVICO = 5, TOTAL_ISS_VALOR = 0.25 where ID = %1"},
     [](const TNFe &n) {
         // Services count in vProd as well: 10 of products plus 5 of services gives 15, while
         // vServ repeats the 5. CurrToStr is expected to write a decimal comma and no trailing
         // zeros, hence 0,25.
         return CurrToStr(n.Total.ICMSTot.vProd) + QLatin1Char('/') + CurrToStr(n.Total.ISSQNtot.vServ) + QLatin1Char('/') +
                CurrToStr(n.Total.ISSQNtot.vISS) + QLatin1Char('/') + CurrToStr(n.Total.retTrib.vIRRF);
     },
     "15/5/0,25/0"},
    // Transport.
    {"volume_so_com_marca", nullptr,
     {"update NOTA_FISCAL set QUANTIDADE = 0, MARCA = 'ZELNAR', ESPECIE = null, NUMERO_COLETA = null, CALCULO_TIPO = 1, "
      "TOTAL_PESO_BRUTO = 0, TOTAL_PESO_LIQUIDO = 0 where ID = %1"},
     [](const TNFe &n) { return N(n.Transp.Vol.Count()) + QLatin1Char('/') + N(n.Transp.Vol[0].qVol) + QLatin1Char('/') + n.Transp.Vol[0].marca; },
     "1/0/ZELNAR"},
    {"sem_dados_de_volume_sem_volume", nullptr,
     {"update NOTA_FISCAL set QUANTIDADE = 0, MARCA = ' ', ESPECIE = null, NUMERO_COLETA = null, CALCULO_TIPO = 1, "
      "TOTAL_PESO_BRUTO = 0.0004, TOTAL_PESO_LIQUIDO = 0 where ID = %1"},
     [](const TNFe &n) { return N(n.Transp.Vol.Count()); }, "0"},
    {"placa_sem_hifen_e_transportadora_sem_cadastro", nullptr,
     {"update NOTA_FISCAL set PLACA = 'ABC-1234', PLACA_UF = 'SP', FK_TRANSPORTADORA = 9999 where ID = %1"},
     [](const TNFe &n) { return n.Transp.veicTransp.placa + QLatin1Char('/') + n.Transp.veicTransp.UF + QLatin1Char('/') + n.Transp.Transporta.CNPJCPF; },
     "ABC1234/SP/"},
    {"transportadora_com_endereco", nullptr,
     {"update NOTA_FISCAL set FK_TRANSPORTADORA = 32 where ID = %1",
      "update CADASTRO set CNPJ_CPF = '11.444.777/0001-61', INSCRICAO_RG = '81.234.567' where ID = 32",
      "update CADASTRO_ENDERECO set TIPO = 'RUA', LOGRADOURO = 'DO PORTO', NUMERO = '7', COMPLEMENTO = 'A', "
      "BAIRRO = 'CAIS' where ID = 32"},
     [](const TNFe &n) {
         // xEnder is put together from street type, street, number, complement and district,
         // separated by spaces: RUA, DO PORTO, 7, A, CAIS. City and state have their own fields
         // and are not set by this row. An id with no record, as in the row before, is not refused
         // and leaves the carrier's CNPJCPF empty.
         const TTransporta &t = n.Transp.Transporta;
         return t.CNPJCPF + QLatin1Char('/') + t.IE + QLatin1Char('/') + t.xEnder + QLatin1Char('/') + t.xMun + QLatin1Char('/') + t.UF;
     },
     "11444777000161/81234567/RUA DO PORTO 7 A CAIS/RIO DE JANEIRO/RJ"},
    {"exportacao_embarque", nullptr,
     {"update or insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, EMBARQUE_UF, EMBARQUE_LOCAL) "
      "values (1, %1, 'SP', 'SANTOS') matching (FK_NOTA_FISCAL)"},
     [](const TNFe &n) { return n.exporta.UFSaidaPais + QLatin1Char('/') + n.exporta.xLocExporta; }, "SP/SANTOS"},
    {"observacao_do_contribuinte", nullptr,
     {"insert into NOTA_FISCAL_OBS_CONT (ID, FK_NOTA_FISCAL, XCAMPO, XTEXTO) values (1, %1, 'PEDIDO', 'P-77')"},
     [](const TNFe &n) { return n.InfAdic.obsCont[0].xCampo + QLatin1Char('=') + n.InfAdic.obsCont[0].xTexto; }, "PEDIDO=P-77"},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoCabecalho; otherwise failures would show the row as raw bytes.
void PrintTo(const CasoCabecalho &c, std::ostream *os) { *os << c.nome; }

// The parameter comes in through WithParamInterface because BaseNotaEmissao is already a test
// fixture, which the plain tests below use without parameters.
class Cabecalho : public BaseNotaEmissao, public testing::WithParamInterface<CasoCabecalho> {
protected:
    void SetUp() override
    {
        BaseNotaEmissao::SetUp();
        // A fatal failure in the base returns from the base's SetUp alone, so it has to be tested
        // here before going on.
        if (HasFatalFailure())
            return;
        // The parties allowed to download: twelve in the list, the third repeating the first.
        QStringList l;
        // Pads each number with zeros to eleven digits, so 1 becomes 00000000001. Twelve entries
        // with one repeat leave eleven distinct ones, above the limit of ten even without an
        // accountant.
        for (int i = 1; i <= 12; ++i)
            l << QStringLiteral("%1").arg(i == 3 ? 1 : i, 11, 10, QLatin1Char('0'));
        // Company 21 is the issuer of the invoices, so every row runs with this list, though one
        // row looks at it.
        GSysCfg()->Empresa(21)->AutXML()->AutXmlList = l;
        // Held in lower case without spaces, while the recipient row stores it in capitals with
        // spaces around it: the match must ignore both.
        qputenv("ZELNAR_CHAVE_EMAIL_AUSENTE_1", "nao.possui@email.com.br");
    }
    // googletest calls this even when SetUp stopped early; removing a variable that was not set
    // does no harm.
    void TearDown() override
    {
        // The environment belongs to the whole process, so a value left here would reach the tests
        // that run later.
        qunsetenv("ZELNAR_CHAVE_EMAIL_AUSENTE_1");
        BaseNotaEmissao::TearDown();
    }
};

}  // namespace

TEST_P(Cabecalho, DaNotaFaturada)
{
    const CasoCabecalho &c = GetParam();
    // Has to come before NotaPadrao: a sequence restarted after billing would no longer affect the
    // invoice's id.
    if (c.antes)
        Executar(S(c.antes));
    const qint32 n = NotaPadrao();
    // Stops here when no invoice was made, since the row's statements would then address id 0 and
    // change nothing.
    ASSERT_NE(n, 0);
    for (const char *d : c.depois)
        Executar(Sql(d, n));
    // Generates the document and checks it against the row; c.ver is null for the rows that expect
    // a refusal.
    ConferirCaso(n, c.ver, c.esperado);
}

// Gives full names such as Emissao/Cabecalho.DaNotaFaturada/frete_4_sem_frete, which lets a single
// row be picked with the test filter.
INSTANTIATE_TEST_SUITE_P(Emissao, Cabecalho, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The purpose derived from the order type and CFOP is written before a later refusal and
// stays written.
TEST_F(BaseNotaEmissao, FinalidadeDerivadaFicaGravadaMesmoComRecusa)
{
    const qint32 n = NotaPadrao();
    Executar(S("update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (50, '5202', 'DEVOLUCAO') matching (ID)"));
    // Purpose 0 with a return CFOP makes generation derive the purpose, and a series without a
    // digit makes it fail afterwards.
    Executar(S("update NOTA_FISCAL set FK_CFOP = 50, NFE_EMISSAO_FINALIDADE = 0, SERIE = 'X' where ID = %1").arg(n));
    // Gerar returns the refusal's text, or an empty string when the document was generated.
    EXPECT_EQ(Gerar(n), S("Campo Série não foi informado no documento fiscal!"));
    // 3 is the derived purpose. If the refusal had undone the write, the column would still hold
    // the 0 set above.
    EXPECT_EQ(Inteiro(S("select NFE_EMISSAO_FINALIDADE from NOTA_FISCAL where ID = %1").arg(n)), 3);
}

// The order number goes into the additional information once: an invoice whose observation
// already carries the label is left alone.
TEST_F(BaseNotaEmissao, NumeroDoPedidoUmaVezNaObservacao)
{
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->PedidoNumeroImprimir = true;
    // The argument is the order number, which the label is expected to show as 77.
    const qint32 n = NotaPadrao(77);
    Executar(S("update NOTA_FISCAL set OBSERVACAO_1 = 'VENDA' where ID = %1").arg(n));
    // In the document the label comes before the observation with nothing between them. The
    // assertion stops the test on a refusal, as the stored text checked next depends on a
    // completed generation.
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_TRUE(nfe.InfAdic.infCpl.contains(S("Nosso número de Pedido:77VENDA"))); }),
              QString());
    // The stored column has the reverse order: the observation, a space, then the label.
    EXPECT_EQ(Valor(S("select OBSERVACAO_1 from NOTA_FISCAL where ID = %1").arg(n)).AsString(),
              S("VENDA Nosso número de Pedido:77"));
    // Drops the driver used for the first generation, so nothing it holds about the invoice
    // carries over to the second.
    FDriver.reset();
    // Lower case and a space after the colon: the label must be recognised without matching the
    // generated text exactly.
    Executar(S("update NOTA_FISCAL set OBSERVACAO_1 = 'nosso número de pedido: 77' where ID = %1").arg(n));
    // This contains is case-sensitive, so the user's own lower-case label does not trip it; an
    // added one would.
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_FALSE(nfe.InfAdic.infCpl.contains(S("Nosso número de Pedido:77"))); }),
              QString());
    EXPECT_EQ(Valor(S("select OBSERVACAO_1 from NOTA_FISCAL where ID = %1").arg(n)).AsString(),
              S("nosso número de pedido: 77"));
}

// The technician comes from the settings, unless the state's SEFAZ file turns it off.
TEST_F(BaseNotaEmissao, ResponsavelTecnicoDasConfiguracoes)
{
    // CNPJ and phone are given with punctuation and expected as digits alone, while the contact
    // and e-mail pass unchanged.
    qputenv("ZELNAR_CHAVE_RESP_TEC_CNPJ", "11.444.777/0001-61");
    qputenv("ZELNAR_CHAVE_RESP_TEC_CONTATO", "SUPORTE");
    qputenv("ZELNAR_CHAVE_RESP_TEC_EMAIL", "suporte@exemplo.com.br");
    qputenv("ZELNAR_CHAVE_RESP_TEC_FONE", "(11) 4004-0000");
    const qint32 n = NotaPadrao();
    // The inner check looks at the document and the outer one at the result, so a refusal is
    // reported as well.
    EXPECT_EQ(Gerar(n, [](TNFe &nfe) {
                  EXPECT_EQ(nfe.infRespTec.CNPJ + QLatin1Char('/') + nfe.infRespTec.xContato + QLatin1Char('/') +
                                nfe.infRespTec.email + QLatin1Char('/') + nfe.infRespTec.fone,
                            S("11444777000161/SUPORTE/suporte@exemplo.com.br/1140040000"));
              }),
              QString());
    // QFile does not create folders, so without this the open below would fail on a new
    // installation folder. A folder that already exists is no error.
    QDir().mkpath(FInstalacao.filePath(S("schemas")));
    QFile f(FInstalacao.filePath(S("schemas/configSefaz.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The section is for SP, the issuer's state. The key must keep this exact spelling, because it
    // is the one expected to switch the technician off.
    f.write("[ESTADO_SP]\r\nResposavelTecnico=N\r\n");
    // Closing flushes the buffered text to disk before the next generation reads the file.
    f.close();
    // A new driver is needed so that settings read before the file existed are not reused.
    FDriver.reset();
    // The four variables are still set and the invoice is the same, so the file alone accounts for
    // the empty CNPJ.
    EXPECT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.infRespTec.CNPJ, QString()); }), QString());
    // Cleared here because this test uses the base fixture directly, and the TearDown of Cabecalho
    // does not run for it.
    for (const char *k : {"ZELNAR_CHAVE_RESP_TEC_CNPJ", "ZELNAR_CHAVE_RESP_TEC_CONTATO", "ZELNAR_CHAVE_RESP_TEC_EMAIL",
                          "ZELNAR_CHAVE_RESP_TEC_FONE"})
        qunsetenv(k);
}
