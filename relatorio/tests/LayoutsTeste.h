#pragma once
#include <QByteArray>

// The layouts the tests store: sales of a period, totalled, and one that only
// shows what its pre-statement block put in the transaction's context.
namespace LayoutsTeste {

// Parameters DATA_INI, DATA_FIM (the period) and ATIVO ('S' when the period
// filter is in use); detail rows and the total in the summary.
inline QByteArray VendasPorPeriodo()
{
    return QByteArrayLiteral(R"zrl(zelnar-relatorio 1
relatorio nome="Vendas por periodo" pipeline="V" {
  parametro nome="DATA_INI" tipo=data
  parametro nome="DATA_FIM" tipo=data
  parametro nome="ATIVO" valor="N"
  pipeline nome="V" sql=<<FIM
SELECT ID, CLIENTE, VALOR FROM VENDA_TESTE
WHERE (CAST(:ATIVO AS CHAR(1)) = 'N' OR DATA BETWEEN :DATA_INI AND :DATA_FIM)
ORDER BY ID
FIM
  banda tipo=cabecalho-pagina altura=10 {
    texto largura=150 altura=8 texto="Vendas por período" tamanho=14 negrito=sim
  }
  banda tipo=detalhe altura=6 {
    texto largura=20 altura=5 campo="ID"
    texto x=25 largura=100 altura=5 campo="CLIENTE"
    texto x=130 largura=50 altura=5 campo="VALOR" formato=",0.00" alinhamento=direita
  }
  banda tipo=sumario altura=8 {
    texto x=25 largura=100 altura=5 expressao="'Total de vendas: ' + CONTAGEM()"
    texto x=130 largura=50 altura=5 expressao="'Total: ' + FORMATAR(',0.00', SOMA(VALOR))" alinhamento=direita
  }
}
)zrl");
}

// COD and CODBARRAS, one the start of the other's name, each reaching the block in its place.
inline QByteArray Contexto()
{
    return QByteArrayLiteral(R"zrl(zelnar-relatorio 1
relatorio pipeline="C" {
  parametro nome="COD"
  parametro nome="CODBARRAS"
  pipeline nome="C" sql=<<FIM
/*<executar_antes>
EXECUTE PROCEDURE GUARDAR_CODIGOS_TESTE(:COD, :CODBARRAS)
</executar_antes>*/
SELECT COD AS C, CODBARRAS AS B FROM CODIGOS_TESTE
FIM
  banda tipo=detalhe altura=6 {
    texto largura=90 altura=5 expressao="'COD=' + C"
    texto x=95 largura=90 altura=5 expressao="'CODBARRAS=' + B"
  }
}
)zrl");
}

}  // namespace LayoutsTeste
