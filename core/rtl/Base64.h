#pragma once
#include <QtGlobal>

// Standard Base64 (with '=' padding) into a buffer the caller sized with TamanhoBase64.
// Written for the stored cipher texts, which encode tens of kilobytes twice: Qt's encoder
// takes several times as long as the cipher itself. Both writers give QByteArray::toBase64's bytes.

constexpr qsizetype TamanhoBase64(qsizetype ABytes)
{
    return (ABytes + 2) / 3 * 4;
}

// ASaida receives TamanhoBase64(ATamanho) characters; returns the end of what was written.
char *CodificarBase64(const unsigned char *AEntrada, qsizetype ATamanho, char *ASaida);
char16_t *CodificarBase64(const unsigned char *AEntrada, qsizetype ATamanho, char16_t *ASaida);
