#pragma once
#include <string>
#include <vector>

#include "SceneData.h"

namespace scenegen {

struct GeneratedFiles {
  std::string header, source;
};

// The C++ class of one document: a field per object, allObjects, hit areas,
// collections and sharedSprites, built through ExporterSupport. `nameSpace`
// is like "quorvel::scenes", `includeDir` like "quorvel/scenes".
GeneratedFiles emitDocument(const Document& document, const std::string& nameSpace, const std::string& includeDir,
                            const std::string& sourceName);

// The pictures the documents ask for, one line each, for the placeholder
// art: "ASSET WIDTH HEIGHT DOCUMENT OBJECT", the first use of an asset.
std::string emitLayout(const std::vector<Document>& documents);

// The C++ name of an object's field: its name, with "_" after a keyword.
std::string fieldName(const std::string& objectName);

}  // namespace scenegen
