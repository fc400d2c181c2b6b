#pragma once
#include <QString>

#include "TStringList.h"
#include "boleto/EDOZuBoleto.h"

// Checks the bank readers share before a return's titles are read.
namespace ConferenciaRetorno {

// Every detail line must have the layout's width: a cut or joined line would shift its
// fields into others. EDOZuBoleto names the first line that has another.
inline void ConferirTamanhoLinhas(const TStringList &ALinhas, int ATamanho)
{
    for (int i = 1; i < ALinhas.Count() - 1; ++i)
        if (ALinhas.Strings(i).size() != ATamanho)
            throw EDOZuBoleto(QStringLiteral("Linha %1 do arquivo de retorno com %2 caracteres; o layout tem %3.")
                                  .arg(i + 1)
                                  .arg(ALinhas.Strings(i).size())
                                  .arg(ATamanho));
}

}  // namespace ConferenciaRetorno
