#pragma once
#include <QString>

// The e-mail core's test switches, for tests that also include the NF-e model (whose event
// recipient shares a name with the e-mail core's recipient list).
namespace EmailDeTeste {
void SetCA(const QString &pArquivo);
void AguardarSegundoPlano();
}  // namespace EmailDeTeste
