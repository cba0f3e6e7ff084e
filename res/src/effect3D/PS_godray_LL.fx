// A band of light swept across the image: "time" places it, "wtime" is its strength,
// "framsA" its width and "framsB" its slant.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;
uniform float wtime;
uniform float framsA;
uniform float framsB;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float along = v_texCoord.x + (1.0 - v_texCoord.y) * framsB;
    float band = 1.0 - smoothstep(0.0, max(framsA, 0.001), abs(along - time));
    gl_FragColor = vec4(min(c.rgb + vec3(band * wtime), vec3(1.0)), c.a);
}
