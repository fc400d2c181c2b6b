#include "boleto/TDOZuOcorrencia.h"

#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"

QString TDOZuOcorrencia::Descricao() const
{
    return fpAOwner->DOZuBoleto()->Banco().TipoOcorrenciaToDescricao(fTipo);
}

QString TDOZuOcorrencia::CodigoBanco() const
{
    return fpAOwner->DOZuBoleto()->Banco().TipoOcorrenciaToCod(fTipo);
}
